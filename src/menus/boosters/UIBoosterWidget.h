#pragma once

#include "ui/UIsingletonAccess.h"

/// One booster of the pre-race row. A tap switches it on or off, or offers more when the stock is empty.
class UIBoosterWidget final : public UIsingletonAccess {
public:
    enum class Mode { active, passive };  ///< a passive one only shows its booster

    void Declare(Fields& fields) override;

    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    /// Also shows it.
    void Refresh();
    void OnClick();
    /// The stock's badge pops in; taps wait until it has.
    void PlayPostPurchaseAnim();

    std::shared_ptr<Booster> booster;

private:
    void SettleBadge();

    Handle<Button> btn;
    Handle<Sprite> iconSprite;
    Handle<Widget> activeSprite, quantitySprite, plusSprite;
    Handle<Label> quantityLabel, headingLabel;
    Mode mode = Mode::active;
};
