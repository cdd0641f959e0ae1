#include "ui/screens/UIRaceLoadingScreen.h"

#include "core/GameManager.h"
#include "core/rounds/Round.h"
#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/loading/Scenes.h"
#include "engine/scene/loading/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/UIModeMenu.h"
#include "menus/UIStartMenu.h"
#include "menus/boosters/UIBoosterPopup.h"
#include "race/tutorial/Tutorial.h"
#include "track/RaceTrack.h"
#include "ui/minimap/MiniMap.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/screens/UIsingleplayerRaceResults.h"

namespace {

constexpr float FADE_IN_SECONDS = 0.4f;
constexpr float READING_SECONDS = 1.0f;
constexpr float LOADING_SECONDS = 1.5f;
/// A race is built in a moment, and would play its fly-in and half its countdown behind the card. So it is only built
/// just before the card fades.
constexpr float CURTAIN_SECONDS = LOADING_SECONDS - 0.15f;
constexpr float FADE_OUT_SECONDS = 1.0f;
constexpr float MINIMAP_FADE_SECONDS = 0.75f;
constexpr float MUSIC_FADE_SECONDS = 2.0f;

}  // namespace

void UIRaceLoadingScreen::Declare(Fields& fields) {
    LoadingCard::Declare(fields);
    fields.Require("headingLabel", headingLabel);
    fields.Require("raceDescriptionLabel", raceDescriptionLabel);
    fields.Require("raceNameLabel", raceNameLabel);
    fields.Require("objectives", objectives);
    fields.Require("minimapTexture", minimapTexture);
    fields.Require("roundCard", roundCard);
    fields.Require("tutorialCard", tutorialCard);
}

void UIRaceLoadingScreen::Open(bool multiplayer, Callback OnOpen) {
    profile().ResetBoosts();
    Tweens::Kill(*minimapTexture);
    minimapTexture->SetAlpha(1.0f);
    FadeIn(FADE_IN_SECONDS, [=, this] { StartRoutine(EnterRace(multiplayer, OnOpen)); });
    Describe(multiplayer);
}

void UIRaceLoadingScreen::Close() {
    // The map is meant to be gone before the card. But a card that could be photographed fades as one picture, the
    // map in it, since a layer of its own would be painted again in each of the heaviest frames of the race's start.
    Tweens::Fade(*minimapTexture, 0.0f, MINIMAP_FADE_SECONDS);
    FadeOut(0.0f, FADE_OUT_SECONDS, [this] { HideMiniMap(); });
}

void UIRaceLoadingScreen::Describe(bool multiplayer) {
    const bool tutorial = Tutorial::active();
    roundCard->SetActive(!tutorial);
    tutorialCard->SetActive(tutorial);
    const auto round = profile().currentRound();
    if (tutorial || !round) return;

    raceNameLabel->SetText(round->track ? Text::ToUpper(round->track->name()) + " TRACK" : "");
    if (multiplayer) {
        headingLabel->SetText("Multiplayer");
        raceDescriptionLabel->SetText("");
        UIPreRacePopup::RefreshObjectivesMultiplayer(objectives);
    } else {
        headingLabel->SetText(UIPreRacePopup::GetRoundTitle(*round));
        raceDescriptionLabel->SetText(round->GetDescriptionText());
        UIPreRacePopup::RefreshObjectives(objectives, *round);
    }
    GenerateMiniMap(*round);
}

Routine UIRaceLoadingScreen::EnterRace(bool multiplayer, Callback OnOpen) {
    co_await WaitForSecondsRealtime{READING_SECONDS};
    Invoke(OnOpen);
    if (!Tutorial::active()) GameSaver::allowCloudSaving = true;
    GameSaver::HardSave();
    profile().SubmitAnalyticsUserProperties();
    if (UI().singleplayerRaceResults->IsShown()) UI().singleplayerRaceResults->Close(false);
    if (UI().startMenu->IsShown()) UI().startMenu->Close(false);
    AudioController::StopMusic(MUSIC_FADE_SECONDS);

    const bool entered = multiplayer ? game().StartRaceMultiplayer() : game().StartRace();
    if (!entered) ReturnToMenus();
    if (entered && !multiplayer) Scenes::PostponeLoading(CURTAIN_SECONDS);
    if (const auto& stray = UI().common->boosterPopup; stray->IsShown()) {
        Log::Info("booster popup was open when entering a race! Closing it...");
        stray->gameObject().SetActive(false);
    }
    co_await WaitForSecondsRealtime{LOADING_SECONDS};
    Close();
}

void UIRaceLoadingScreen::ReturnToMenus() {
    // A retry fails with the last race's scene still loaded; leaving it ends on the map too.
    if (Scenes::ActiveName() != GameManager::MENU_SCENE_NAME) return game().ExitRace(false, false);
    game().state = GameManager::State::Menu;
    UI().modeMenu->preRace->CloseWithoutTransition();
    UI().modeMenu->Open(UIModeMenu::State::singleplayer);
}

void UIRaceLoadingScreen::GenerateMiniMap(const Round& round) {
    const auto miniMap = gameObject().GetComponentInChildren<MiniMap>(true);
    if (!miniMap || !round.track) return;
    // The marker at the start is an arrow, so on a reversed round it must point the way the race will go.
    TrackSpline centreSpline = RaceTrack::CentreSplineOf(*round.track);
    if (round.reverseTrackDirection) centreSpline.Reverse();
    miniMap->GenerateFromSpline(centreSpline, *UI().NGUICam, *UI().NGUICam);
}

void UIRaceLoadingScreen::HideMiniMap() {
    const auto miniMap = gameObject().GetComponentInChildren<MiniMap>(true);
    if (!miniMap) return;
    miniMap->DestroyMeshes();
    miniMap->DestroyTextures();
    miniMap->DestroyRenderCam();
    miniMap->gameObject().SetLayerRecursively(gameObject().layer);
}
