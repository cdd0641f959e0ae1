/*
 * Plays the menus on the way to a race and checks how boosters are offered, paid for and spent.
 * The fixture opens round 1 to all three boosters and empties the purse, so a test sets only the
 * coins or permissions it cares about. Tests act through buttons and keys, then read back coins,
 * quantities and stars.
 */
#include "core/catalogue/GameData.h"
#include "core/rounds/Round.h"
#include "menus/UIModeMenu.h"
#include "race/RaceManager.h"
#include "support/MenuGame.h"
#include "ui/popups/UIPopupsContainer.h"

namespace {

class Boosters : public MenuGame {
protected:
    Boosters() {
        round(1)->boosters = {true, true, true};
        profile().SetCoins(0);
    }

    /// The second tap and the back key land while the popup is sliding away.
    void TapImpatiently(std::string_view button) {
        // The place is read once and tapped twice, since the button may no longer be found by name
        // after the first tap.
        const Vector2 place = game.WaitForButton(button);
        game.TapAt(place);
        game.TapAt(place);
        game.Press(Key::Escape);
        game.Wait(1.5f);
    }

    // The catalogue order differs from that of a round's flags: skip is entry 2 here but flag 0 in
    // a round.
    Booster& oil = *GameData::boosters()[0];
    Booster& skip = *GameData::boosters()[2];
};

TEST_F(Boosters, TheRowOffersWhatTheRoundAllows) {
    struct Case {
        std::array<bool, 3> allowed;
        int stars;
        std::array<bool, 3> offered;
    };
    OpenMap();
    for (const auto& [allowed, stars, offered] : {
             Case{{false, false, false}, 0, {false, false, false}},
             {{true, false, true}, 0, {true, false, true}},
             {{true, true, false}, 1, {false, true, false}},
         }) {
        // The flags run skip, engine, tire. In the last case skip is allowed but not offered,
        // because the round already has a star.
        round(1)->boosters = allowed;
        record(1).SetStars(stars);
        game.Tap("Round1");
        game.Wait(1.0f);
        const auto has = [](const char* tile) { return PlayedGame::FindButton(tile).has_value(); };
        EXPECT_EQ((std::array{has("SkipRound"), has("EngineBooster"), has("TireBooster")}), offered);
        EXPECT_EQ(Shows("BOOSTERS"), allowed[0] || allowed[1] || allowed[2]);
        game.Tap("OnBackBtn");
    }
}

TEST_F(Boosters, APackIsPaidForOnceSwitchedOnAndUsedByTheRace) {
    OpenPreRacePopup();
    game.Tap("EngineBooster");
    profile().SetCoins(oil.price - 1);
    game.Tap("OnBuyBtn");
    EXPECT_EQ(oil.quantity, 0);

    // With money for three packs, a double purchase would leave one price instead of two.
    profile().SetCoins(oil.price * 3);
    TapImpatiently("OnBuyBtn");
    EXPECT_EQ(profile().coins(), oil.price * 2);
    EXPECT_EQ(oil.quantity, oil.amountPerPurchase);
    EXPECT_TRUE(oil.isActive());

    game.Tap("EngineBooster");
    EXPECT_FALSE(oil.isActive());
    game.Tap("EngineBooster");
    game.Tap("OnNextBtn");
    game.WaitUntil([] { return RaceManager::Instance().currentState() == "Racing"; }, "the race to start");
    EXPECT_EQ(oil.quantity, oil.amountPerPurchase - 1);
}

TEST_F(Boosters, EverySkipIsPaidForOnce) {
    round(2)->boosters[0] = true;
    // Two skips leave price - 1, one coin too few for the third.
    profile().SetCoins(skip.price * 3 - 1);
    OpenMap();
    for (int number : {1, 2}) {
        game.Tap("OnNextBtn");
        game.Tap("SkipRound");
        TapImpatiently("OnOkBtn");
        EXPECT_EQ(record(number).stars(), 3);
        // The extra back key must not step back from the map as well.
        EXPECT_EQ(ui().modeMenu->state, UIModeMenu::State::singleplayer);
    }
    EXPECT_EQ(profile().coins(), skip.price - 1);

    round(3)->boosters[0] = true;
    game.Tap("OnNextBtn");
    game.Tap("SkipRound");
    game.Tap("OnOkBtn");
    game.Wait(1.0f);
    EXPECT_TRUE(ui().popups->IsAnyOpen());
    EXPECT_EQ(record(3).stars(), 0);
}

}  // namespace
