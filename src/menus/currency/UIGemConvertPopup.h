#pragma once

#include "ui/popups/SlidingPopup.h"

/// Turns all the player's gems into coins, for a counter that shows no gems.
class UIGemConvertPopup final : public SlidingPopup {
public:
    static constexpr int coinsPerGem = 150;

    void Declare(Fields& fields) override;

    void Open();
    void OnBuyBtn();
    /// Gems buy nothing else, so the way out is the conversion.
    void OnCloseBtn() override { OnBuyBtn(); }

private:
    Routine CloseOnAnimComplete();

    Handle<Transform> flyingCoinStart;
    Handle<GameObject> button;
    Handle<Label> gemsLabel, coinsLabel;
    int numCoins = 0;
};
