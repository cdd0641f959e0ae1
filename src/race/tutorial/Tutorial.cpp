/*
 * Runs the tutorial as a chain of steps, each shown at most once. DoStep shows a step, and closing
 * its message calls the function that Init tied to it, which opens a screen, asks for the next
 * step or ends the tutorial. The tutorialActive flag of the local profile gates it all, and the
 * component survives scene changes because the chain goes from the menu through a race and back.
 */
#include "race/tutorial/Tutorial.h"

#include "core/catalogue/GameData.h"
#include "core/profile/PlayerSettings.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "menus/UIModeMenu.h"
#include "menus/UIStartMenu.h"
#include "menus/shop/ShopMenu.h"
#include "ui/popups/UIPopupsContainer.h"
#include "ui/popups/UIavatarController.h"
#include "ui/screens/UIRaceExitingScreen.h"
#include "ui/screens/UIRaceLoadingScreen.h"

namespace {

/// Among the Sprint karts: a taste of what there is to win.
constexpr std::size_t LOANED_KART_INDEX = 5;

Handle<Tutorial> instance;

UImanager& UI() {
    return *UImanager::Instance();
}

// The group must have a round, as at(0) throws on an empty list.
void GoToFirstRoundOf(KartClassType group) {
    PlayerSettings::Local()->SetCurrentRound(RoundDatabase::Instance()->RoundsOf(group).at(0));
}

void SelectFirstKart() {
    GameData::KartsOf(KartData::KartGenType::Vintage).at(0)->Activate();
}

// Sets the quantity to 1 and does not add to it, so a repeated call gives no second booster.
void GiveBooster() {
    Booster& booster = *GameData::boosters().at(0);
    booster.quantity = 1;
    booster.Activate();
}

/// A career that is restored from the cloud while Bix talks ends the tutorial under him.
void BackToStartMenu() {
    UI().startMenu->Open();
}

// DoStep also returns false when the tutorial has ended in the meantime; the player then needs a
// screen to go on from.
void IssueChallenge() {
    if (!Tutorial::DoStep(Tutorial::StepId::Challenge)) BackToStartMenu();
}

void StartRace() {
    // Checked before anything is changed, so an ended tutorial neither moves the current round nor
    // lends a kart.
    if (!Tutorial::active()) return BackToStartMenu();
    UI().startMenu->playButton->SetEnabled(false);
    GoToFirstRoundOf(KartClassType::Tutorial);
    // Only on loan for this race: LeaveRace activates the first Vintage kart in its place.
    GameData::KartsOf(KartData::KartGenType::Sprint).at(LOANED_KART_INDEX)->Activate();
    UI().RaceLoadingScreen->Open(/*multiplayer=*/false);
}

void LeaveRace() {
    SelectFirstKart();
    UI().LoadingScreen->Open(/*showTrophySequence=*/false, /*showInterstitial=*/false);
}

// Runs as the Gift message closes and ends by asking for Farewell, whose own completion is Finish.
void HandOverGift() {
    UI().shopMenu->SetupForTutorial();
    UI().shopMenu->Refresh();
    GiveBooster();
    Tutorial::DoStep(Tutorial::StepId::Farewell);
}

void Finish() {
    GoToFirstRoundOf(KartClassType::Cadet);
    UI().modeMenu->Open(UIModeMenu::State::singleplayer);
    UI().shopMenu->Close();
    // Cleared before the save, so that the saved profile no longer has the tutorial running.
    PlayerSettings::Local()->tutorialActive = false;
    GameSaver::SoftSave();
}

}  // namespace

void Tutorial::Step::Declare(Fields& fields) {
    fields.Add("mode", mode);
    fields.Add("avatarPopup", avatarPopup);
    fields.Add("objectToShow", objectToShow);
}

const Handle<Tutorial>& Tutorial::Instance() {
    return instance;
}

// False while no profile is loaded, so callers need no check of their own.
bool Tutorial::active() {
    const PlayerSettings* profile = PlayerSettings::Local();
    return profile && profile->tutorialActive;
}

void Tutorial::Declare(Fields& fields) {
    fields.Require("steps", steps);
}

void Tutorial::OnCreate() {
    instance = this;
    // The steps remember in this object whether they were shown, so it has to outlive the change
    // to the race scene.
    gameObject().KeepAcrossScenes();
}

// Must run before the first DoStep, or the messages come up without their texts and lead nowhere.
// ChooseControls gets no script here: it has an object to show, which is hidden until its step
// comes.
void Tutorial::Init() {
    using enum StepId;
    Script(Greeting, "HEY CADET! YOU NEW? \n I'M BIX YOUR RACE MANAGER. \n\n TAP TO CONTINUE", IssueChallenge);
    Script(Challenge, "LET'S SEE HOW GOOD YOU CAN DRIVE! \n\n TAP TO CONTINUE", StartRace);
    Script(Praise, "YOU'VE GOT SOME SKILLS! HEAD ON BACK TO THE SHOP! \n\n TAP TO CONTINUE", LeaveRace);
    Script(Gift, "HERE'S A FREE KART AND BOOSTER TO GET YOU STARTED! \n\n TAP TO CONTINUE", HandOverGift);
    Script(Farewell, "OKAY, LOOKS LIKE YOU'RE READY! \n\n GOOD LUCK CADET!", Finish);
    if (const auto& hint = step(ChooseControls).objectToShow) hint->SetActive(false);
}

void Tutorial::Script(StepId id, std::string text, Callback onComplete) {
    step(id).avatarPopup.text = std::move(text);
    step(id).OnComplete = std::move(onComplete);
}

bool Tutorial::DoStep(StepId id) {
    // Comes before the step is marked, so asking while the tutorial is off does not use the step
    // up.
    if (!instance || !active()) return false;
    Step& step = instance->step(id);
    // exchange marks the step and tells whether it was marked before, so a second request returns
    // false and shows nothing.
    if (std::exchange(step.shown, true)) return false;

    if (step.mode == Step::Mode::avatarPopup) {
        UI().popups->avatarController->ShowPopup(step.avatarPopup, step.OnComplete);
    } else if (step.objectToShow) {
        step.objectToShow->SetActive(true);
    }
    return true;
}

// Gives the first kart, the booster and the first Cadet round through the same helpers as the full
// run, but opens no screen. A local profile must exist, as it is dereferenced unchecked.
void Tutorial::SkipTutorial() {
    PlayerSettings::Local()->tutorialActive = false;
    SelectFirstKart();
    GiveBooster();
    GoToFirstRoundOf(KartClassType::Cadet);
    GameSaver::SoftSave();
}
