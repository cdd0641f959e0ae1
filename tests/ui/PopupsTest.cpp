/*
 * Drives the menus and a race by taps and key presses, then reads the popups, the race state and
 * the profile to see what followed. Both suite names are aliases of the MenuGame fixture. Escape
 * goes to what is in front, and with nothing open it pauses the race or offers to quit. Screens
 * slide in and out over time, which is why some steps wait before they look.
 */
#include "core/catalogue/GameData.h"
#include "engine/widgets/Sprite.h"
#include "menus/UIAndroidQuitPopup.h"
#include "menus/UISettingsMenu.h"
#include "race/RaceManager.h"
#include "support/MenuGame.h"
#include "ui/hud/UIRacingHUD.h"
#include "ui/popups/UIPopupsContainer.h"
#include "ui/popups/UIavatarController.h"
#include "ui/popups/UIinfoPopup.h"

namespace {

using BackKey = MenuGame;
using Popups = MenuGame;

TEST_F(BackKey, EachPressClosesOnlyTheFrontmostScreen) {
    game.Tap("OnSettingsBtn");
    ui().popups->infoPopup->Open();
    game.Wait(1.0f);

    game.Press(Key::Escape);
    game.Wait(1.0f);
    EXPECT_FALSE(ui().popups->infoPopup->IsShown());
    EXPECT_TRUE(ui().settingsMenu->IsShown());

    game.Press(Key::Escape);
    game.Wait(1.0f);
    EXPECT_FALSE(ui().popups->IsAnyOpen());

    // With nothing left to close, the key opens the quit popup, and the next press takes it away
    // again.
    game.Press(Key::Escape);
    EXPECT_TRUE(ui().popups->quitPopup->IsShown());
    game.Press(Key::Escape);
    EXPECT_FALSE(ui().popups->IsAnyOpen());
}

TEST_F(BackKey, PausesAndResumesWhileTheMenuKeyOnlyPauses) {
    StartRacing();
    // Each entry starts from the state that the one before it left: Escape toggles, while the
    // second P finds the race paused and leaves it so.
    const std::pair<Key, const char*> presses[] = {
        {Key::Escape, "PausedRace"}, {Key::Escape, "Racing"}, {Key::P, "PausedRace"}, {Key::P, "PausedRace"}};
    for (const auto& [key, state] : presses) {
        game.Press(key);
        EXPECT_EQ(RaceManager::Instance().currentState(), state);
    }
}

TEST_F(BackKey, TheTutorialsPausePanelShowsOnlyTheKeyThatPausesThere) {
    profile().panel.controlsState = ControlScheme::ProTouch;
    StartRacing();
    // With pedals, four rows of keys, each with an "or" between two ways, of which the tutorial's pause row has one.
    for (const auto& [tutorial, menuKeys, ors] : {std::tuple{true, 0, 3}, {false, 1, 4}}) {
        // The flag changes in the middle of the race, so the panel has to pick its rows each time
        // it opens. The second Escape resumes the race for the next round.
        profile().tutorialActive = tutorial;
        game.Press(Key::Escape);
        const std::vector<std::string> texts = PlayedGame::VisibleTexts();
        EXPECT_EQ(std::ranges::count(texts, "ESC"), 1) << "tutorial " << tutorial;
        EXPECT_EQ(std::ranges::count(texts, "P"), menuKeys) << "tutorial " << tutorial;
        EXPECT_EQ(std::ranges::count(texts, "or"), ors) << "tutorial " << tutorial;
        game.Press(Key::Escape);
    }
}

TEST_F(Popups, ASlidingPopupTakesNoInputOnItsWayOutAndMayBeCalledBack) {
    UIinfoPopup& info = *ui().popups->infoPopup;
    game.Tap("OnInfoBtn");
    game.Tap("OnCloseBtn");
    // Short enough to catch the popup still on its way out: neither its own buttons nor the menu's
    // behind it may answer yet.
    game.Wait(0.45f);
    EXPECT_FALSE(PlayedGame::FindButton("OnPrivacyPolicyBtn"));
    EXPECT_FALSE(PlayedGame::FindButton("OnPlayBtn"));

    // Opening it now must overrule the exit under way, or the popup would be gone once the slide
    // ends.
    info.Open();
    game.Wait(1.0f);
    EXPECT_TRUE(PlayedGame::FindButton("OnPrivacyPolicyBtn"));
}

TEST_F(Popups, BixHoldsTheRaceWhileHeSpeaks) {
    StartRacing();
    AvatarPopup first, second;
    second.text = "WATCH THE KERBS";
    second.showOnlyOnce = true;
    std::string completed;
    ui().popups->avatarController->ShowPopup(first, [&] { completed += "first"; });
    // The second popup takes the place of the first, whose callback is then dropped and which is
    // not marked as shown. Both objects must outlive the calls, since the shown flag is written
    // back to them.
    ui().popups->avatarController->ShowPopup(second, [&] { completed += "second"; });
    game.WaitForText("WATCH THE KERBS");
    EXPECT_EQ(RaceManager::Instance().currentState(), "PausedRace");
    EXPECT_FALSE(first.shown);
    EXPECT_TRUE(second.shown);

    game.Press(Key::Escape);
    EXPECT_EQ(completed, "second");
    EXPECT_EQ(RaceManager::Instance().currentState(), "Racing");
}

TEST_F(Popups, TheChampionshipPrizeIsGivenHoweverTheBubbleIsClosed) {
    AvatarPopup prize;
    prize.specialAction = AvatarPopup::SpecialActionType::ChampionshipPrize;
    // Counted before the popup is shown, so the prize is noticed whether it is given on opening or
    // on closing.
    const size_t owned = profile().purchasedItemKeys.size();
    ui().popups->avatarController->ShowPopup(prize);
    game.Press(Key::Escape);
    EXPECT_EQ(profile().purchasedItemKeys.size(), owned + 2) << "the champion's helmet and suit";
}

TEST_F(Popups, TheControlChooserPausesAndTakesTheBackKeyAsTouch) {
    StartRacing();
    // Activating the object is enough to pause the race. Escape then counts as choosing touch and
    // lets the race go on.
    ui().transform().Find("Canvas/ControlChooser")->gameObject().SetActive(true);
    EXPECT_EQ(RaceManager::Instance().currentState(), "PausedRace");
    game.Press(Key::Escape);
    EXPECT_EQ(profile().panel.controlsState, ControlScheme::Touch);
    EXPECT_EQ(RaceManager::Instance().currentState(), "Racing");
}

}  // namespace
