/*
 * Drives the level map through its menu states and checks which rounds can be chosen, how new
 * rounds are unlocked and how the map scrolls. Tests either walk in through the buttons or, with
 * ReturnFrom, set up the saved records and open the map as after a race. The reveal then runs on
 * game time, so several waits are chosen to fall just before or just after one of its steps. World
 * positions have the screen's lower edge at y = -1 and its upper edge at 1.
 */
#include "core/rounds/RoundDatabase.h"
#include "engine/render/resources/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/canvas/Canvas.h"
#include "menus/UIModeMenu.h"
#include "menus/UIStartMenu.h"
#include "menus/map/UILevelMapController.h"
#include "menus/map/UILevelMapPainting.h"
#include "menus/map/UILevelMapPan.h"
#include "support/MenuGame.h"
#include "ui/popups/UIPopupsContainer.h"

namespace {

using Hub = UIModeMenu::State;
using Saved = Round::State;

class LevelMap : public MenuGame {
protected:
    static UILevelMapController& map() { return *ui().modeMenu->singleplayerMenu->levelMap; }
    static UILevelMapPan& pan() { return *map().gameObject().GetComponentInChildren<UILevelMapPan>(); }
    // Round numbers begin at 1 and nodes at 0.
    static Vector3 PositionOf(int number) { return map().nodes()[number - 1]->transform().position(); }

    /// As the game does on coming back from a race of that round.
    static void ReturnFrom(int number, int stars) {
        // Every round up to this one is opened first, so the result falls on a round the player
        // could have reached.
        for (int i = 1; i <= number; ++i) record(i).state = Saved::unlocked;
        record(number).SetStars(stars);
        profile().SetCurrentRound(round(number));
        ui().startMenu->Close(false);
        // The records and the current round must be in place by now, because opening in this state
        // is what starts the reveal.
        ui().modeMenu->Open(Hub::singleplayerPostRace);
    }

    static int LastOfFirstGroup() {
        // Counted from round 1, the size of its group is also the number of the group's last
        // round.
        return static_cast<int>(RoundDatabase::Instance()->GetSubGroupRounds(*round(1)).size());
    }
};

TEST_F(LevelMap, BackRetracesTheWayIn) {
    OpenPreRacePopup();
    // From the card, one press returns to the full map and the next to the dual view. The button
    // then leads on to the start menu.
    for (const Hub expected : {Hub::singleplayer, Hub::dualview}) {
        game.Press(Key::Escape);
        EXPECT_EQ(ui().modeMenu->state, expected);
    }
    game.Tap("OnBackBtn");
    // Checked without a wait, while the map is still fading.
    EXPECT_FALSE(PlayedGame::FindButton("Round1")) << "a round could be chosen on a map that is fading away";
    game.Wait(1.0f);
    EXPECT_TRUE(ui().startMenu->IsShown());
    EXPECT_FALSE(ui().modeMenu->IsShown());
}

TEST_F(LevelMap, ThePreRaceCardCoversTheMapButNotTheWayOnOrBack) {
    const auto roundsWithinReach = [] {
        int count = 0;
        // A node counts when its button can be found, so a node hidden under the card drops out
        // although it still exists.
        for (const auto& node : map().nodes()) count += PlayedGame::FindButton(node->gameObject().name) ? 1 : 0;
        return count;
    };
    OpenMap();
    game.Wait(1.0f);
    ASSERT_GT(roundsWithinReach(), 0);
    game.Tap("OnNextBtn");
    game.Wait(1.0f);
    EXPECT_EQ(roundsWithinReach(), 0);
    EXPECT_TRUE(PlayedGame::FindButton("OnNextBtn"));
    EXPECT_TRUE(PlayedGame::FindButton("OnBackBtn"));
}

TEST_F(LevelMap, ThePreRaceCardTakesNoTapOnItsWayOut) {
    OpenPreRacePopup();
    game.Wait(1.0f);
    // Both taps go in together, so the booster is pressed just as the card is told to leave.
    TapTogether("OnBackBtn", "EngineBooster");
    game.Wait(1.0f);
    EXPECT_EQ(ui().modeMenu->state, Hub::singleplayer);
    EXPECT_FALSE(ui().popups->IsAnyOpen()) << "a booster was offered for a round that is no longer chosen";
}

TEST_F(LevelMap, ANextPressThatFindsNoRoundLeavesTheButtonsWorking) {
    // With its first round locked, this career has nothing to offer, so the press must leave the
    // state as it was and the back button usable.
    record(1).state = Saved::locked;
    OpenPreRacePopup();
    EXPECT_EQ(ui().modeMenu->state, Hub::singleplayer);
    game.Tap("OnBackBtn");
    EXPECT_EQ(ui().modeMenu->state, Hub::dualview);
}

TEST_F(LevelMap, NoStarUnlocksNothing) {
    ReturnFrom(1, 0);
    // Longer than the 4 seconds in which a star would have led to the next round's card.
    game.Wait(5.0f);
    EXPECT_EQ(record(2).state, Saved::locked);
    EXPECT_EQ(ui().modeMenu->state, Hub::singleplayerPostRace);
}

TEST_F(LevelMap, AStarUnlocksTheNextRoundAtOnceAndOffersItAfterTheGlide) {
    ReturnFrom(1, 1);
    // The record changes before any time has passed, so the unlock does not depend on the
    // animation running to its end.
    EXPECT_EQ(record(2).state, Saved::unlocked);
    // The checks at 3.6 and 4.0 seconds bracket the moment the glide ends and the card opens.
    game.Wait(3.6f);
    EXPECT_EQ(ui().modeMenu->state, Hub::singleplayerPostRace);
    game.Wait(0.4f);
    EXPECT_EQ(ui().modeMenu->state, Hub::preRacePopup);
    EXPECT_EQ(profile().currentRound(), round(2));
}

TEST_F(LevelMap, AnUnlockThatEndsAsTheShopOpensLeavesTheShopItsButtons) {
    ReturnFrom(1, 1);
    // This falls between those two checks, so the unlock finishes while the shop is opening. Its
    // end must neither bring up the pre-race card nor disable the shop's buttons.
    game.Wait(3.75f);
    ui().OnShopBtn();
    game.Wait(0.5f);
    EXPECT_EQ(ui().modeMenu->state, Hub::singleplayerPostRace);
    game.Tap("OnNextBtn");
    EXPECT_EQ(ui().state, UImanager::State::modeMenu);
}

TEST_F(LevelMap, ARevealedGroupDoesNotChangeTheRoundAboutToBeRaced) {
    const int last = LastOfFirstGroup();
    ReturnFrom(last, 2);
    // Crossing into a new group differs from a step within one: the next round is still locked at
    // this point and opens during the reveal.
    EXPECT_EQ(record(last + 1).state, Saved::locked);
    // The player picks round 1 while the reveal is under way. The reveal goes on to unlock the
    // next round, but must not make it the current one.
    map().OnRoundSelected(map().nodes().front());
    game.Wait(20.0f);
    EXPECT_EQ(record(last + 1).state, Saved::unlocked);
    EXPECT_EQ(profile().currentRound(), round(1));
}

TEST_F(LevelMap, ANodeShowsTheStarsWonAndALockedOneCannotBeChosen) {
    record(1).SetStars(1);
    record(2).state = Saved::unlocked;
    record(2).SetStars(0);
    record(3).state = Saved::unlocked;
    record(3).SetStars(2);
    OpenMap();
    // The pairs repeat the stars stored above. Round 2 is unlocked with none, so all its stars
    // must be dark.
    for (const auto& [number, stars] : {std::pair{1, 1}, {2, 0}, {3, 2}}) {
        const Transform& shown = *map().nodes()[number - 1]->transform().Find("Stars");
        const auto lit = std::ranges::count_if(shown.children(),
                                               [](const Transform* star) { return star->gameObject().activeSelf(); });
        EXPECT_EQ(lit, stars) << "round " << number;
    }

    ASSERT_EQ(record(4).state, Saved::locked);
    EXPECT_TRUE(PlayedGame::FindButton("Round3"));
    EXPECT_FALSE(PlayedGame::FindButton("Round4"));
}

TEST_F(LevelMap, HidingTheMapDuringTheRevealKeepsTheStars) {
    ReturnFrom(1, 3);
    // By now the stars may be part-way through growing. Closing the map must leave them at full
    // scale, or they would be stuck small at the next visit.
    game.Wait(0.5f);
    ui().modeMenu->Close(false);
    for (const Transform* star : map().nodes().front()->transform().Find("Stars")->children()) {
        EXPECT_EQ(star->localScale(), Vector3::ONE);
    }
}

TEST_F(LevelMap, ARoundUnlockedInAnEarlierRunWearsItsOwnSkin) {
    const auto& rounds = RoundDatabase::Instance()->AllRounds;
    const auto skinned =
        std::ranges::find_if(rounds, [](const auto& r) { return r->nodeSkin != Round::SkinType::yellow; });
    ASSERT_NE(skinned, rounds.end());
    // The position in the list plus one gives the round number.
    const int number = static_cast<int>(skinned - rounds.begin()) + 1;
    for (int i = 1; i <= number; ++i) record(i).state = Saved::unlocked;
    profile().SetCurrentRound(round(number));
    OpenMap();
    // Round 1 is checked beside the skinned round, so one skin applied to every node would be
    // caught.
    for (const int shown : {1, number}) {
        const Button& button = *map().nodes()[shown - 1]->gameObject().GetComponentInChildren<Button>();
        // A button may draw through a separate face sprite. Where it has none, the sprite on its
        // own object is the one to look at.
        const Sprite& face = button.face ? *button.face : *button.GetComponent<Sprite>();
        EXPECT_EQ(face.image, map().nodeSkins.at(static_cast<std::size_t>(round(shown)->nodeSkin)).sprite)
            << "round " << shown;
    }
}

TEST_F(LevelMap, TheCurrentRoundIsInSightInBothViews) {
    const int last = static_cast<int>(map().nodes().size());
    // The first, middle and last rounds cover both ends, where the map cannot scroll freely, and
    // the stretch between.
    for (const int number : {1, last / 2, last}) {
        profile().SetCurrentRound(round(number));
        // Closing first makes each opening place the map afresh for the round just set.
        ui().modeMenu->Close(false);
        for (const Hub view : {Hub::dualview, Hub::singleplayer}) {
            ui().modeMenu->Open(view);
            game.Wait(1.0f);
            EXPECT_LT(std::abs(PositionOf(number).y), 0.7f) << "round " << number;
        }
    }
}

TEST_F(LevelMap, TheSmallMapBringsTheLastRoundToTheMiddle) {
    const int last = static_cast<int>(map().nodes().size());
    for (int i = 1; i <= last; ++i) {
        record(i).state = Saved::unlocked;
        // All but the last round are fully won, so the last is the one left to race.
        record(i).SetStars(i < last ? 3 : 0);
    }
    profile().SetCurrentRound(round(last));
    ui().modeMenu->Open(Hub::dualview);
    game.Wait(2.0f);
    // Any higher and its pin reaches the badges above the small map.
    EXPECT_LT(std::abs(PositionOf(last).y), 0.05f);
}

TEST_F(LevelMap, ThePaintingIsSharpAgainOnceTheWindowGrows) {
    const auto heldScales = [] {
        std::vector<float> scales;
        const Transform& painting = map().gameObject().GetComponentInChildren<UILevelMapPainting>()->transform();
        for (const Transform* strip : painting.children())
            scales.push_back(strip->gameObject().GetComponent<Sprite>()->image->deviceScale);
        return scales;
    };
    game.Resize(640, 480);
    OpenMap();
    // Each strip's image is held at a scale suited to the window. The small window's value is the
    // mark that the strips must exceed after the resize.
    const std::vector<float> small = heldScales();
    ASSERT_FALSE(small.empty());
    ASSERT_LT(small.front(), 1.0f) << "a small window should hold the strips smaller than they are drawn";

    game.Resize(2560, 1440);
    for (const float scale : heldScales()) EXPECT_GT(scale, small.front());
}

TEST_F(LevelMap, ADragFromANodeScrollsStraightAndChoosesNothing) {
    OpenMap();
    const Vector3 before = PositionOf(1);
    const Vector2 from = Canvas::WorldToScreen({before.x, before.y});
    // The drag goes sideways as well as down. The sideways part must be dropped and the downward
    // part must move the map.
    game.Drag(from, from + Vector2{150.0f, -100.0f});
    const float atRelease = PositionOf(1).y;
    // No finger is down during this wait, so movement after the release comes from the map's own
    // momentum.
    game.Wait(2.0f);
    EXPECT_NEAR(PositionOf(1).x, before.x, 1e-3f);
    EXPECT_LT(atRelease, before.y);
    EXPECT_LT(PositionOf(1).y, atRelease) << "it coasts on";
    EXPECT_EQ(ui().modeMenu->state, Hub::singleplayer);
}

TEST_F(LevelMap, AnEndIsPinnedAndSpringsBack) {
    OpenMap();
    // Far more than the map allows, so the limit decides where the end stops: at -0.2, which is
    // 0.8 inside the lower edge at -1.
    pan().MoveAbsolute({0.0f, 5.0f, 0.0f});
    pan().RestrictWithinBounds(true);
    EXPECT_NEAR(pan().bottomClamp->position().y, -0.2f, 1e-3f);
    game.Wait(1.0f);
    EXPECT_NEAR(pan().bottomClamp->position().y, -1.0f, 0.04f);
}

TEST_F(LevelMap, TheSmallMapsTopEndIsPulledInNoFurtherThanTheFullMapsOnItsOwnScale) {
    const int last = static_cast<int>(map().nodes().size());
    // With all rounds open and the last one current, the map opens near its top end.
    for (int i = 1; i <= last; ++i) record(i).state = Saved::unlocked;
    profile().SetCurrentRound(round(last));
    ui().startMenu->Close(false);
    // The full map's end may come 0.8 into the screen; the small one is drawn at half size, so 0.4.
    for (const auto& [view, pinnedAt] : {std::pair{Hub::dualview, 0.6f}, {Hub::singleplayer, 0.2f}}) {
        ui().modeMenu->Open(view);
        game.Wait(1.0f);
        // Seen from the upper edge at 1, the ends stop at 1 - 0.4 = 0.6 and 1 - 0.8 = 0.2.
        pan().MoveAbsolute({0.0f, -5.0f, 0.0f});
        pan().RestrictWithinBounds(true);
        EXPECT_NEAR(pan().topClamp->position().y, pinnedAt, 1e-3f) << static_cast<int>(view);
        game.Wait(1.0f);
        EXPECT_NEAR(pan().topClamp->position().y, 1.0f, 0.04f) << static_cast<int>(view);
        ui().modeMenu->Close(false);
    }
}

TEST_F(LevelMap, AMapLetGoByTwoFingersSpringsBack) {
    OpenMap();
    game.Wait(1.0f);
    const Vector2 first = game.WaitForButton("Ground");
    const Vector2 second = first + Vector2{40.0f, 0.0f};
    Input::Feed::TouchDown(1, first);
    game.Step();
    // Twelve moves of 60 pixels, each with its own frame, add up to a slow drag of 720 pixels.
    for (int step = 1; step <= 12; ++step) {
        Input::Feed::TouchMove(1, first + Vector2{0.0f, 60.0f * static_cast<float>(step)});
        game.Step();
    }
    // A second finger lands beside the first, which lifts before it.
    Input::Feed::TouchDown(2, second);
    game.Step();
    // The first finger lifts where it last was, leaving the second down. The map is let go only
    // when that one lifts too, and the spring must start then.
    Input::Feed::TouchUp(1, first + Vector2{0.0f, 720.0f});
    game.Step();
    Input::Feed::TouchUp(2, second);
    game.Step();
    EXPECT_GT(pan().bottomClamp->position().y, -0.9f) << "the drag pulled the end into the screen";
    game.Wait(2.0f);
    EXPECT_NEAR(pan().bottomClamp->position().y, -1.0f, 0.04f);
}

}  // namespace
