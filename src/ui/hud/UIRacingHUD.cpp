/*
 * Receives race events and forwards them to the countdown, the flags, the controls, the markers
 * and the widget set of the round's mode. Open puts these displays back to a starting state, and
 * OnVehiclesCreated later opens the set; lap, pickup and finish events reach it only while it is
 * open. Pause and Unpause switch the race, the pause menu and the pause button together. The back
 * button's binding is cleared when used and made again on resume.
 */
#include "ui/hud/UIRacingHUD.h"

#include "core/GameManager.h"
#include "core/profile/PlayerSettings.h"
#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/input/Lifecycle.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/canvas/Canvas.h"
#include "karts/VehicleRaceLogic.h"
#include "menus/boosters/UIBoosterMiniIcons.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "race/RaceManager.h"
#include "race/items/Pickup.h"
#include "race/powerups/PowerupBase.h"
#include "race/tutorial/Tutorial.h"
#include "services/analytics/AnalyticsEvent.h"
#include "track/util/TransformExtensions.h"
#include "ui/hud/UIHUDControls.h"
#include "ui/hud/UIHUDflags.h"
#include "ui/hud/UIHUDreadyGo.h"
#include "ui/hud/sets/UIHUDWidgetSet.h"
#include "ui/hud/tags/MarkerManager.h"
#include "ui/hud/tags/MarkerUI.h"
#include "ui/minimap/MiniMapHUD.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/overlay/UITopLeftGroup.h"
#include "ui/screens/UIRaceExitingScreen.h"

namespace {

constexpr float TUTORIAL_HINT_DELAY = 2.0f;  ///< seconds after "GO!"

void TrySkipTutorial() {
    if (Tutorial::active()) Tutorial::SkipTutorial();
}

/// Over the line the race is over for the player, and the results follow whatever happens.
bool PlayerHasFinished() {
    // With no local player yet this is false, so pausing is still allowed.
    const auto& player = RaceManager::Instance().LocalPlayer;
    return player && player->State == Racer::RaceState::Finished;
}

}  // namespace

Handle<UIRacingHUD> UIRacingHUD::Instance() {
    const auto& ui = UImanager::Instance();
    return ui ? ui->racingHUD : nullptr;
}

void UIRacingHUD::Declare(Fields& fields) {
    UImenu::Declare(fields);
    fields.Require("pauseMenu", pauseMenu);
    fields.Require("LostConnectionPopup", LostConnectionPopup);
    fields.Require("widgetSets", widgetSets);
    fields.Require("controls", controls);
    fields.Require("actionBtn", actionBtn);
    fields.Require("actionBtnItemSprite", actionBtnItemSprite);
    fields.Require("wrongWayIcon", wrongWayIcon);
    fields.Require("readyGo", readyGo);
    fields.Require("flags", flags);
    fields.Require("miniBoosterIcons", miniBoosterIcons);
    fields.Add("miniMapHUD", miniMapHUD);
    fields.Require("markersGroup", markersGroup);
    fields.Handler("OnResumeBtn", [this] { OnResumeBtn(); });
    fields.Handler("OnExitBtn", [this] { OnExitBtn(); });
}

void UIRacingHUD::OnCreate() {
    Lifecycle::OnBackground.Subscribe(this, [this](bool paused) {
        // The subscription is made once, at creation, so it must ignore events that come while the
        // HUD is not shown.
        if (!IsShown()) return;
        Log::Info("{}", paused ? "True" : "False");
        // The pause happens when the event reports false; a report of true is only logged.
        if (!paused) Pause();
    });
}

void UIRacingHUD::Open() {
    UI().common->ShowShopBtn(false);
    BindBackButton();
    UICurrencyDisplay::ignoreChanges = false;
    UI().common->currencyDisplay->Refresh();
    miniBoosterIcons->Refresh();
    GetComponent<Panel>()->SetAlpha(1.0f);
    ShowPauseButton(true);

    // Leftovers of an earlier race are cleared here, before the base class opens the menu.
    pauseMenu->SetActive(false);
    LostConnectionPopup->SetActive(false);
    wrongWayIcon->SetActive(false);
    SetActionBtn(nullptr);
    readyGo->Clear();
    flags->Close();
    controls->Reset();
    // All sets are closed, not just the current one, since the last race may have had another
    // mode. Entries may be empty.
    for (const auto& set : widgetSets) {
        if (set) set->Close();
    }

    UImenu::Open();
    if (miniMapHUD) miniMapHUD->Open();
}

void UIRacingHUD::Close(bool playTransition) {
    pauseMenu->SetActive(false);
    LostConnectionPopup->SetActive(false);
    // Stops the set of the current round's mode, whether or not it is open.
    if (const auto set = widgetSet()) set->Stop();
    if (miniMapHUD) miniMapHUD->Close();
    DestroyMarkers();
    UImenu::Close(playTransition);
}

Handle<UIHUDWidgetSet> UIRacingHUD::widgetSet() const {
    const auto& round = RaceManager::Instance().currentRoundInfo;
    // The mode is the index, so widgetSets must follow the order of the enum and cover each mode
    // in use; at() throws for an index beyond the end.
    return round ? widgetSets.at(static_cast<std::size_t>(round->mode)) : nullptr;
}

Handle<UIHUDWidgetSet> UIRacingHUD::OpenWidgetSet() const {
    const auto set = widgetSet();
    // Events that arrive before OnVehiclesCreated has opened the set, or in a mode with no set,
    // are dropped by the callers' null check.
    return set && set->IsOpen() ? set : nullptr;
}

void UIRacingHUD::OnVehiclesCreated() {
    if (const auto set = widgetSet()) set->Open();
}

void UIRacingHUD::OnCountdownBegin(bool autoCountdown) {
    readyGo->SetToReady(autoCountdown);
}

void UIRacingHUD::SetCountdownTimeRemaining(float timeInSeconds) {
    readyGo->SetCountdownTimeRemaining(timeInSeconds);
}

void UIRacingHUD::OnLocalPlayerStartRace() {
    readyGo->SetToGo();
    flags->Open(UIHUDflags::FlagType::green);
    // The two hints exclude each other: a tutorial gets its own step after the delay, any other
    // race the accelerator hint.
    if (!Tutorial::active()) return controls->StartHoldGasHint();
    CallLater(TUTORIAL_HINT_DELAY, [] { Tutorial::DoStep(Tutorial::StepId::ChooseControls); });
}

void UIRacingHUD::OnLocalPlayerCompleteLap() {
    if (const auto set = OpenWidgetSet()) set->OnCompleteLap();
}

void UIRacingHUD::OnLocalPlayerBeginFinalLap() {
    flags->Open(UIHUDflags::FlagType::white);
}

void UIRacingHUD::OnLocalPlayerPickupItem(const TrackItemInfo& itemInfo) {
    if (const auto set = OpenWidgetSet()) set->OnPickupItem(itemInfo);
    // The set hears of every item, but only a coin with an object on the track has a place to fly
    // from.
    if (itemInfo.templateName == Pickup::COIN && itemInfo.trackItem)
        FlyCoinFrom(itemInfo.trackItem->transform().position());
}

void UIRacingHUD::FlyCoinFrom(Vector3 worldPosition) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    // The position goes from the world to screen pixels by the race camera, then into the canvas's
    // space, where the currency display animates. Depth is dropped on the way.
    const Vector3 pixel = camera->WorldToScreenPoint(worldPosition);
    const Vector2 start = Canvas::ScreenToWorld({pixel.x, pixel.y});
    UI().common->currencyDisplay->AddSingleCurrency({start.x, start.y, 0.0f}, CurrencyType::coins);
}

void UIRacingHUD::OnLocalPlayerPickupPowerUp() {
    // The local player and its vehicle must exist here. With no powerup carried, the pointer is
    // null and the button hides.
    SetActionBtn(RaceManager::Instance().LocalPlayer->RaceLogic()->carriedPowerup.get());
}

void UIRacingHUD::OnLocalPlayerUsePowerUp(const PowerupBase&) {
    SetActionBtn(nullptr);
}

void UIRacingHUD::OnWrongWay(bool state) {
    wrongWayIcon->SetActive(state);
}

void UIRacingHUD::OnPlayerCrossedFinishline() {
    flags->Open(UIHUDflags::FlagType::checkered);
    if (const auto set = OpenWidgetSet()) set->OnPlayerCrossedFinishline();
}

void UIRacingHUD::OnRacerFinishedRace() {
    if (const auto set = OpenWidgetSet()) set->OnRacerFinishedRace();
}

void UIRacingHUD::OpenLostConnectionPopup() {
    LostConnectionPopup->SetActive(true);
}

void UIRacingHUD::SetupMarkers(const RacerList& racers) {
    // Makes a repeated call replace the markers rather than add a second set.
    DestroyMarkers();
    const auto& player = RaceManager::Instance().LocalPlayer;
    MarkerManager::LocalPlayer = player && player->RaceLogic() ? &player->RaceLogic()->transform() : nullptr;

    for (const auto& racer : racers) {
        // No marker for the local human, nor for a racer without a vehicle or player info.
        if (racer->IsLocalHuman() || !racer->RaceLogic() || !racer->Playerinfo) continue;
        const Handle<Transform> head =
            Brumblo::TransformExtensions::FindFirstChild(racer->RaceLogic()->transform(), "Head01");
        // Each marker joins the list through the callback, so ShowMarkers below reaches those
        // whose callback has run by then.
        MarkerUI::CreateMarkerFromGameCenter(racer->Playerinfo, 0, head, markersGroup, Camera::Main(),
                                             [this](MarkerUI& marker, int) { markers.emplace_back(&marker); });
    }
    ShowMarkers();
}

void UIRacingHUD::ShowMarkers() {
    for (const auto& marker : markers) marker->Show();
}

void UIRacingHUD::HideMarkers() {
    for (const auto& marker : markers) marker->Hide();
}

void UIRacingHUD::DestroyMarkers() {
    // The member is emptied before the first object is destroyed, so the list never holds a handle
    // to a destroyed marker, and a second call finds nothing to do.
    for (const auto& marker : std::exchange(markers, {})) marker->gameObject().DestroyImmediate();
}

void UIRacingHUD::UpdateInput(PlayerInputLocal& input) {
    controls->UpdateInput(input);
}

void UIRacingHUD::RefreshControls() {
    controls->RefreshControls();
}

void UIRacingHUD::SetActionBtn(const PowerupBase* powerUp) {
    actionBtnItemSprite->image = powerUp ? powerUp->icon : nullptr;
    actionBtn->SetActive(powerUp != nullptr);
}

void UIRacingHUD::Pause() {
    // Covers each way in, the return from the background included.
    if (PlayerHasFinished()) return;
    ShowPauseButton(false);
    RaceManager::Instance().Pause();
    pauseMenu->SetActive(true);
}

void UIRacingHUD::Unpause() {
    RaceManager::Instance().Unpause();
    // Must happen along with the resume: while the pause menu is active, its LateUpdate pauses the
    // race again.
    pauseMenu->SetActive(false);
    ShowPauseButton(true);
}

void UIRacingHUD::OnBackButton() {
    // Cleared even when the player has finished and no pause follows. After a pause, OnResumeBtn
    // binds it again.
    UI().OnBackButton.Clear();
    if (PlayerHasFinished()) return;
    Log::Info("OnBackButton.Pause()");
    Pause();
}

void UIRacingHUD::OnResumeBtn() {
    // Unpause alone leaves the back button unbound if that is what opened the pause, hence the
    // second step.
    Unpause();
    BindBackButton();
}

void UIRacingHUD::OnExitBtn() {
    const bool alone = game().state == GameManager::State::SingleplayerRace;
    // Needs a current round. Any state other than SingleplayerRace is reported as "Multiplayer".
    AnalyticsEvent::LevelQuit(std::to_string(RaceManager::Instance().currentRoundInfo->roundNumber()),
                              {{"mode", alone ? "singleplayer" : "Multiplayer"}});
    // TrySkipTutorial is handed over as a callback and not run here; it checks for an active
    // tutorial only when called.
    UI().LoadingScreen->Open(/*showTrophySequence=*/false, /*showInterstitial=*/true, TrySkipTutorial);
}

void UIRacingHUD::BindBackButton() {
    UI().OnBackButton.Bind(*this, [this] { OnBackButton(); });
}

void UIRacingHUD::ShowPauseButton(bool shown) {
    UI().common->topLeftGroup->Setup("PAUSE", shown, shown, false);
}
