#pragma once

#include "ui/popups/SlidingPopup.h"

/// Sells three stars for the current round. A skip is always paid, and always in coins.
class UIBoosterSkipRoundPopup final : public SlidingPopup {
public:
    void Declare(Fields& fields) override;

    void Open(std::shared_ptr<Booster> newBooster);
    /// Does nothing when the player cannot afford it.
    void OnOkBtn();

private:
    void OnSuccessfulPurchase();
    void OnSlidOut() override { booster = nullptr; }

    Handle<Label> costLabel, descriptionLabel;
    std::shared_ptr<Booster> booster;  ///< null while closed
};
