#pragma once

#include "ui/popups/SlidingPopup.h"

/// Sells a pack of a race booster, and switches it on.
class UIBoosterPopup final : public SlidingPopup {
public:
    void Declare(Fields& fields) override;

    void Open(std::shared_ptr<Booster> newBooster);
    /// Does nothing when the player cannot afford it.
    void OnBuyBtn();
    /// In the tutorial there is no saying no.
    void OnCloseBtn() override;

private:
    void OnSuccessfulPurchase();
    void OnSlidOut() override { booster = nullptr; }

    Handle<Label> headingLabel, quantityLabel, descriptionLabel, priceLabel;
    Handle<Sprite> boosterIconSprite, currencySprite;
    Handle<Button> buyBtn;
    std::shared_ptr<Booster> booster;  ///< null while closed
};
