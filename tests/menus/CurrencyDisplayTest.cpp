/*
 * Checks how the coin counter follows the profile's balance while icons fly to it. The fixture
 * starts both at 1,000, and waits between assertions place each check before, during or after the
 * landing.
 */
#include "menus/currency/UICurrencyDisplay.h"
#include "support/MenuGame.h"
#include "ui/overlay/UICommonElements.h"

namespace {

constexpr Vector3 SOMEWHERE{0.3f, -0.2f, 0.0f};

class CurrencyDisplay : public MenuGame {
protected:
    CurrencyDisplay() {
        profile().SetCoins(1000);
        game.WaitForText("1,000");
    }

    UICurrencyDisplay& counter = *ui().common->currencyDisplay;
};

TEST(CountStep, KeepsAnyGainToAboutEightySteps) {
    // The values fit a gain divided by 80 and rounded half to even, with a floor of 1: 120 / 80 =
    // 1.5 gives 2, and 200 / 80 = 2.5 also gives 2.
    for (auto [gain, step] : {std::pair{-5, 1}, {30, 1}, {119, 1}, {120, 2}, {200, 2}, {8000, 100}}) {
        EXPECT_EQ(UICurrencyDisplay::CountStep(gain), step) << gain;
    }
}

TEST_F(CurrencyDisplay, AWithheldGainIsCountedUpAsItsIconsLand) {
    // The profile now holds 9,000, but the counter stays at 1,000 until the icons arrive.
    UICurrencyDisplay::ignoreChanges = true;
    profile().AddCoins(8000, false);
    EXPECT_TRUE(Shows("1,000"));

    counter.AddCurrencyAnim(counter.coinsDisplayed(), SOMEWHERE, CurrencyType::coins);
    game.Wait(0.4f);
    EXPECT_EQ(counter.coinsDisplayed(), 1000);
    game.Wait(0.6f);
    EXPECT_GT(counter.coinsDisplayed(), 1000);
    EXPECT_LT(counter.coinsDisplayed(), 9000);
    game.Wait(3.0f);
    EXPECT_FALSE(counter.IsAnimating());
    EXPECT_TRUE(Shows("9,000"));
}

TEST_F(CurrencyDisplay, LateIconsDoNotShowMoneyThatHasBeenSpent) {
    profile().AddCoins(20, false);
    counter.AddCurrencyAnim(1000, SOMEWHERE, CurrencyType::coins);
    game.Wait(0.3f);
    profile().SetCoins(50);
    game.Wait(1.0f);
    EXPECT_EQ(counter.coinsDisplayed(), 50);
}

TEST_F(CurrencyDisplay, ACoinInFlightPaysWhenItLandsEvenAfterACancel) {
    // Doubled, the single coin is worth 2, hence 1,002 on landing.
    profile().coinDoubler = true;
    counter.AddSingleCurrency(SOMEWHERE, CurrencyType::coins);
    counter.CancelAnimations();
    EXPECT_EQ(profile().coins(), 1000);
    game.Wait(0.6f);
    EXPECT_EQ(counter.coinsDisplayed(), 1002);
}

}  // namespace
