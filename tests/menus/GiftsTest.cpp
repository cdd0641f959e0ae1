/*
 * Checks what becomes of gifts of coins and gems, and when gems are turned into coins. The fixture
 * empties the purse and makes the counter do without gems, which is what brings up the conversion
 * popup. The final test uses the plain menu game instead, where gems are kept.
 */
#include <climits>

#include "core/rounds/Round.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "menus/currency/UIGemConvertPopup.h"
#include "race/RaceManager.h"
#include "support/MenuGame.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/popups/UIPopupsContainer.h"

namespace {

class Gifts : public MenuGame {
protected:
    Gifts() {
        profile().SetCoins(0);
        // Only a counter without gems offers to convert them.
        ui().common->currencyDisplay->useGems = false;
    }

    static bool IsConverting() { return ui().popups->gemConvertPopup->IsShown(); }

    void WaitForConversionToClose() {
        game.WaitUntil([] { return !IsConverting(); }, "the conversion to close", 9.0f);
    }

    static void GiveBeforeRound1(AvatarPopup::SpecialActionType gift, int amount) {
        round(1)->avatarPopups = Round::RaceAvatarMode::preRace;
        // Clearing the whole record first leaves just the action and amount set below in force.
        round(1)->avatarInfoPreRace = {};
        round(1)->avatarInfoPreRace.specialAction = gift;
        round(1)->avatarInfoPreRace.amount = amount;
    }
};

TEST_F(Gifts, GemsAreConvertedOnceAtEveryOpeningThatFindsSome) {
    profile().SetGems(7);
    game.Tap("OnPlayBtn");
    game.Tap("OnBuyBtn");
    // The back key arrives during the conversion and must neither cancel it nor pay twice: 7 gems
    // at 150 make 1,050.
    game.Press(Key::Escape);
    WaitForConversionToClose();
    EXPECT_EQ(profile().gems(), 0);
    EXPECT_EQ(profile().coins(), 1050) << "150 coins a gem";

    profile().coinDoubler = true;
    // With the doubler, the same 7 gems bring 7 * 150 * 2 = 2,100.
    profile().SetGems(7);
    game.Tap("OnBackBtn");
    game.Tap("OnBuyBtn");
    WaitForConversionToClose();
    EXPECT_EQ(profile().coins(), 1050 + 2100);
}

TEST_F(Gifts, AFortuneInGemsDoesNotWrapRound) {
    // Multiplying this by 150 would overflow an int, so the balance must stop at INT_MAX.
    profile().SetGems(INT_MAX);
    game.Tap("OnPlayBtn");
    game.Tap("OnBuyBtn");
    WaitForConversionToClose();
    EXPECT_EQ(profile().coins(), INT_MAX);
}

TEST_F(Gifts, BixPaysCoinsHoweverHeIsDismissed) {
    GiveBeforeRound1(AvatarPopup::SpecialActionType::GiftCoins, 150);
    BeginLoading();
    game.Press(Key::Escape);
    EXPECT_EQ(profile().coins(), 150);
}

TEST_F(Gifts, GemsGivenBeforeARaceWaitUntilItIsOver) {
    GiveBeforeRound1(AvatarPopup::SpecialActionType::GiftGems, 3);
    BeginLoading();
    game.Press(Key::Return);
    game.WaitUntil([] { return RaceManager::Instance().currentState() == "Racing"; }, "the race to start");
    // The gems are credited before the race, but the popup holds back until the map is shown.
    EXPECT_EQ(profile().gems(), 3);
    EXPECT_FALSE(IsConverting());

    game.Tap("OnBackBtn");
    game.Tap("OnExitBtn");
    WaitForTheMap();
    EXPECT_TRUE(IsConverting());
}

using GemsAsShipped = MenuGame;

TEST_F(GemsAsShipped, AGiftAfterARaceIsKeptForTheShopsGemPrices) {
    round(1)->avatarPopups = Round::RaceAvatarMode::postRace;
    round(1)->avatarInfoPostRace = {};
    round(1)->avatarInfoPostRace.specialAction = AvatarPopup::SpecialActionType::GiftGems;
    round(1)->avatarInfoPostRace.amount = 5;
    FinishWith(1);
    game.Tap("OnExitBtn");
    game.Press(Key::Escape);
    WaitForTheMap();
    // Without the Gifts fixture the counter keeps its own gem setting, so the 5 gems stay and no
    // conversion opens.
    EXPECT_FALSE(ui().popups->IsAnyOpen());
    EXPECT_EQ(ui().common->currencyDisplay->gemsDisplayed(), 5);
}

}  // namespace
