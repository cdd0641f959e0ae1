/*
 * Finds its way through menus and races by tapping named buttons, and reads the game's own state
 * to know where it is. PlayTutorial has to come first, as it ends on the map where PlayNextRound
 * starts. Each try then goes from the pre-race popup through the shop and the race back to the
 * map. GetTo carries most of these moves: it polls for a condition and clears interruptions on the
 * way.
 */
#include "playtest/career/CareerPlayer.h"

#include <fmt/core.h>

#include "core/profile/PlayerSettings.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/base/EnumNames.h"
#include "engine/input/Screen.h"
#include "engine/scene/loading/Scenes.h"
#include "engine/scene/loading/Template.h"
#include "menus/UIModeMenu.h"
#include "playtest/PlayedGame.h"
#include "playtest/career/Shopper.h"
#include "playtest/drivers/TestDriver.h"
#include "race/RaceManager.h"
#include "services/AskForReview.h"
#include "ui/UImanager.h"
#include "ui/popups/UIPopupsContainer.h"
#include "ui/popups/UIavatarController.h"

namespace {

constexpr float GLANCE_SECONDS = 0.25f;
// At 0.25 s a glance this makes about 60 s of game time, plus the frames that taps take.
constexpr int MOST_GLANCES = 240;
constexpr Vector2 BESIDE_THE_BUBBLE{0.2f, 0.5f};  // fractions of the screen
constexpr float LONGEST_UNLOCKING = 10.0f;        // seconds, with a whole series to reveal

UImanager& ui() {
    return *UImanager::Instance();
}

PlayerSettings& player() {
    return *PlayerSettings::Local();
}

// The scene is checked first, so ui() is not asked in other scenes. The button has to be within
// reach as well, so a menu that is covered does not count.
bool IsInModeMenu() {
    return Scenes::ActiveName() == "Menus" && ui().state == UImanager::State::modeMenu &&
           PlayedGame::FindButton("OnNextBtn");
}

bool IsAtPreRacePopup() {
    return IsInModeMenu() && ui().modeMenu->state == UIModeMenu::State::preRacePopup;
}

bool IsOnGrid() {
    return RaceManager::Instance().currentState() == "StartingGrid";
}

}  // namespace

void CareerPlayer::PlayTutorial() {
    game.Tap("OnPlayBtn");
    if (!player().tutorialActive) throw PlaytestFailure("a career starts from a new install; use an empty --data-dir");
    GetTo(IsOnGrid, "Bix's race");
    game.Tap("OnTiltButton");
    if (!DriveToFinish(game, skill)) throw PlaytestFailure("the driver did not finish Bix's race");
    ReturnToMap();
    if (skill == Skill::Expert) ChooseProControls();
}

void CareerPlayer::ChooseProControls() {
    game.Tap("OnBackBtn");
    game.Tap("OnBackBtn");
    game.Tap("OnSettingsBtn");
    // Taps through the control schemes until the wanted one shows. If Touch has the value n, the
    // loop gives up after n + 1 taps rather than cycling for ever.
    for (int tap = 0; player().panel.controlsState != ControlScheme::ProTilt; ++tap) {
        if (tap > static_cast<int>(ControlScheme::Touch)) throw PlaytestFailure("the settings offer no Pro Tilt");
        game.Tap("OnControlsBtn");
    }
    game.Tap("OnCloseBtn");
    game.Tap("OnPlayBtn");
    game.Tap("OnSinglePlayerBtnTap");
}

RoundOutcome CareerPlayer::PlayNextRound() {
    OpenPreRacePopup();
    const std::shared_ptr<Round> round = player().currentRound();
    RoundOutcome outcome{
        .round = round->roundNumber(), .mode = std::string(EnumName(round->mode)), .track = round->track->name()};

    while (outcome.stars == 0 && outcome.tries < MOST_TRIES) {
        // On the first pass the popup is already open and this taps nothing; after a failed try it
        // opens the popup again.
        OpenPreRacePopup();
        std::ranges::move(Shopper(game).ShopFor(*round), std::back_inserter(outcome.bought));
        Race();
        // The racer belongs to the race, so all that is needed from it is read before ReturnToMap
        // leaves.
        const Racer& racer = *RaceManager::Instance().LocalPlayer;
        ++outcome.tries;
        outcome.stars = player().roundData.at(round->roundIndex()).stars();
        outcome.kart = racer.KartData->saveKey;
        outcome.position = racer.RacePosition();
        outcome.raceTime = racer.TotalRaceTime;
        ReturnToMap();
    }
    outcome.coins = player().coins();
    outcome.gems = player().gems();
    return outcome;
}

void CareerPlayer::OpenPreRacePopup() {
    // After a round that was passed, the map unlocks the next and offers it by itself.
    const auto isPassed = [] { return player().roundData.at(player().currentRound()->roundIndex()).stars() > 0; };
    game.WaitUntil([&] { return !isPassed(); }, "the next round to be unlocked", LONGEST_UNLOCKING);
    // The same button starts the race once the popup is open, so it is tapped only while the popup
    // is not.
    if (!IsAtPreRacePopup()) TapWhenFree("OnNextBtn");
    GetTo(IsAtPreRacePopup, "the pre-race popup");
}

void CareerPlayer::Race() {
    GetTo(IsAtPreRacePopup, "the pre-race popup");
    TapWhenFree("OnNextBtn");
    GetTo(IsOnGrid, "the starting grid");
    if (!DriveToFinish(game, skill)) throw PlaytestFailure("the driver gave up");
}

void CareerPlayer::ReturnToMap() {
    TapWhenFree("OnExitBtn");
    // The mode menu alone is not enough: after the first race the tutorial must have ended too.
    GetTo([] { return IsInModeMenu() && !player().tutorialActive; }, "the map");
}

// A glance that dismissed something does not ask whether it has arrived, because the tap may still
// be changing the screen.
void CareerPlayer::GetTo(const std::function<bool()>& arrived, std::string_view what) {
    for (int glance = 0; glance < MOST_GLANCES; ++glance) {
        if (!DismissInterruption() && arrived()) return;
        game.Wait(GLANCE_SECONDS);
    }
    throw PlaytestFailure(fmt::format("waited in vain for {}", what));
}

void CareerPlayer::TapWhenFree(std::string_view button) {
    GetTo([button] { return PlayedGame::FindButton(button).has_value(); }, button);
    // GetTo only establishes that the button is within reach; Tap then also waits until it is at
    // rest.
    game.Tap(button);
}

// True means that an interruption was handled in this glance, so the caller should look again
// later.
bool CareerPlayer::DismissInterruption() {
    const auto tapIfInReach = [this](std::string_view button) {
        const std::optional<Vector2> place = PlayedGame::FindButton(button);
        if (place) game.TapAt(*place);
        return place.has_value();
    };
    if (tapIfInReach("OnCloseAdBtn")) return true;
    if (ui().popups->avatarController->gameObject().activeSelf()) {
        // On a screen of 1000 by 500 pixels this touches (200, 250).
        game.TapAt(Scale(BESIDE_THE_BUBBLE, Screen::size()));
        return true;
    }
    // While this popup is up nothing further is tried, and the result is false until its button
    // can be reached.
    if (ui().popups->pleaseRatePopup->gameObject().activeSelf()) return tapIfInReach("OnNoBtn");
    // ReturnToMap taps a button of the same name after a race, so here it counts as an
    // interruption only in the trophy scene.
    return Scenes::ActiveName() == RaceManager::TrophySceneName && tapIfInReach("OnExitBtn");
}
