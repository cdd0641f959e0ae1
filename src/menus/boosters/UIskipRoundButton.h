#pragma once

#include "ui/UIsingletonAccess.h"

/// The pre-race row's way to the skip-round popup.
class UIskipRoundButton final : public UIsingletonAccess {
public:
    /// The catalogue's record of a skip, which has its price.
    [[nodiscard]] static const std::shared_ptr<Booster>& SkipBooster();

    void Declare(Fields& fields) override;

    void Open() { gameObject().SetActive(true); }
    void Close() { gameObject().SetActive(false); }
    void OnClick();
};
