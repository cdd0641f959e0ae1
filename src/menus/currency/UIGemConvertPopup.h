#pragma once

#include "ui/popups/SlidingPopup.h"

/// Turns all the player's gems into coins, for a counter that shows no gems.
class UIGemConvertPopup final : public SlidingPopup {
public:
    static constexpr int coinsPerGem = 150;

    void Declare(Fields& fields) override;

    void Open();
    void OnBuyBtn();
    /// Under such a counter gems buy nothing, so the way out is the conversion.
    void OnCloseBtn() override { OnBuyBtn(); }

private:
    Routine CloseOnAnimComplete();

    Handle<Transform> flyingCoinStart;
    Handle<GameObject> button;
    Handle<Label> gemsLabel, coinsLabel;
    int numGems = 0, numCoins = 0;  ///< the offer, as it stood on opening
};
