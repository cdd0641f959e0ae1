/*
 * Sets up the interface and passes events on to its screens. Declare ties the screens to their
 * fields, OnCreate publishes the instance, and Init must follow before menus are opened. From then
 * on screens bind their actions to the button slots, and a press runs whatever is bound at that
 * moment. Keys take a similar path: Update looks up the frontmost listener for each press.
 */
#include "ui/UImanager.h"

#include "core/GameManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Panel.h"
#include "menus/UIModeMenu.h"
#include "menus/UISettingsMenu.h"
#include "menus/UIStartMenu.h"
#include "menus/shop/ShopMenu.h"
#include "online/results/UImultiplayerPodium.h"
#include "online/results/UImultiplayerRaceResults.h"
#include "race/tutorial/Tutorial.h"
#include "ui/hud/UIRacingHUD.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/popups/UIPopupsContainer.h"
#include "ui/screens/UIRaceExitingScreen.h"
#include "ui/screens/UIRaceLoadingScreen.h"
#include "ui/screens/UITrophyScreen.h"
#include "ui/screens/UIsingleplayerRaceResults.h"

namespace {

constexpr float HUD_FADE_SECONDS = 0.3f;

Handle<UImanager> instance;

}  // namespace

// Empty until OnCreate has run, so code that may run earlier has to test the handle.
const Handle<UImanager>& UImanager::Instance() {
    return instance;
}

void UImanager::Declare(Fields& fields) {
    fields.Require("NGUICam", NGUICam);
    fields.Require("common", common);
    fields.Require("startMenu", startMenu);
    fields.Require("shopMenu", shopMenu);
    fields.Require("modeMenu", modeMenu);
    fields.Require("racingHUD", racingHUD);
    fields.Require("singleplayerRaceResults", singleplayerRaceResults);
    fields.Require("trophyScreen", trophyScreen);
    fields.Require("multiplayerRaceResults", multiplayerRaceResults);
    fields.Require("multiplayerPodium", multiplayerPodium);
    fields.Require("RaceLoadingScreen", RaceLoadingScreen);
    fields.Require("LoadingScreen", LoadingScreen);
    fields.Require("settingsMenu", settingsMenu);
    fields.Require("popups", popups);
    // The handlers call through the slots at the time of the press, so a screen can rebind a
    // button without touching these registrations.
    fields.Handler("OnBackBtn", [this] { OnBackBtn(); });
    fields.Handler("OnNextBtn", [this] { OnNextBtn(); });
    fields.Handler("OnShopBtn", [this] { OnShopBtn(); });
}

void UImanager::OnCreate() {
    instance = this;
    gameObject().KeepAcrossScenes();
}

// Opening comes after initialising because UItransition::Init hides its object: a screen of that
// kind would vanish if it were initialised once open. The common elements are opened before the
// start menu, since a menu's Open may change what they show.
void UImanager::Init() {
    NGUICam->isOverlay = true;
    if (const auto tutorial = Tutorial::Instance()) tutorial->Init();
    common->Init();
    modeMenu->Init();
    shopMenu->Init();
    racingHUD->Init();
    singleplayerRaceResults->Init();
    multiplayerRaceResults->Init();
    multiplayerPodium->Init();
    settingsMenu->Init();
    common->Open();
    popups->Init();
    RaceLoadingScreen->gameObject().SetActive(false);
    startMenu->Open();
}

// Only opens: closing the current menu is up to the caller, as in UImenu::OnNextButton. `state` is
// not set here either, but by UImenu::Open.
void UImanager::OpenMenu(State nextState) {
    switch (nextState) {
        case State::none: Log::Info("ignoring request to to open menu 'none'"); break;
        case State::startMenu: startMenu->Open(); break;
        case State::shop: shopMenu->Open(); break;
        case State::modeMenu: modeMenu->Open(UIModeMenu::State::dualview); break;
        case State::singleplayerResults: singleplayerRaceResults->Open(); break;
        case State::multiplayerResults: multiplayerRaceResults->Open(); break;
        case State::multiplayerPodium: multiplayerPodium->Open(); break;
        case State::racingHUD: break;
    }
}

void UImanager::ApplyOverlayCamTo(const Handle<Camera>& baseCam) const {
    if (baseCam) baseCam->AddOverlay(NGUICam);
}

// Clears the slots whoever bound them, whereas ButtonSlot::Unbind spares another screen's action.
void UImanager::ClearButtonSlots() {
    OnBackButton.Clear();
    OnNextButton.Clear();
    OnShopButton.Clear();
}

// The results open at once, while the HUD is still fading for 0.3 seconds. The HUD closes without
// a transition of its own, as the fade has already taken it out of sight. It must have a Panel. In
// any game state other than the two races, only the fade happens.
void UImanager::OnPostRace() {
    Tweens::Fade(*racingHUD->GetComponent<Panel>(), 0.0f, HUD_FADE_SECONDS).OnComplete([this] {
        racingHUD->Close(false);
    });
    if (game().state == GameManager::State::SingleplayerRace) singleplayerRaceResults->Open();
    if (game().state == GameManager::State::MultiplayerRace) multiplayerRaceResults->Open();
}

void UImanager::RefreshMultiplayerResults(const RacerList& racers) const {
    multiplayerRaceResults->RefreshResults(racers);
}

void UImanager::OnPlayerCrossedFinishline() const {
    racingHUD->OnPlayerCrossedFinishline();
}

void UImanager::OnLostConnection() const {
    racingHUD->OpenLostConnectionPopup();
}

void UImanager::Update() {
    // Escape wins if both keys are pressed in the same frame.
    if (Input::WasPressed(Key::Escape)) {
        if (const auto screen = BackKeyListener::Frontmost(gameObject())) screen->OnBackKey();
    } else if (Input::WasPressed(Key::P)) {
        OnMenuKey();
    }
}

// Works only while the HUD itself is the frontmost listener, so a screen in front that takes the
// back key blocks it, and so does an active tutorial. It runs the action bound to the back button,
// not the HUD's OnBackKey.
void UImanager::OnMenuKey() const {
    const bool racing = BackKeyListener::Frontmost(gameObject()) == racingHUD.get();
    if (racing && !Tutorial::active()) OnBackBtn();
}
