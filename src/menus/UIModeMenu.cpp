/*
 * Runs the mode menu as a state machine over the single-player map, the multiplayer panel and the
 * pre-race popup. ChangeStateTo stores the state, has LayOut arrange the panels for it and then
 * claims the shared next, back and shop buttons. Each button's handler first gives up those slots,
 * then moves to another state, which claims them again, or leaves the menu.
 */
#include "menus/UIModeMenu.h"

#include "core/GameManager.h"
#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/widgets/Button.h"
#include "menus/UISingleplayerMenu.h"
#include "menus/friends/UISocialSidebar.h"
#include "menus/map/UILevelMapController.h"
#include "menus/shop/ShopMenu.h"
#include "online/UIMultiplayerMenu.h"
#include "race/tutorial/Tutorial.h"
#include "services/ads/AdsManager.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/overlay/UIStarsDisplay.h"
#include "ui/overlay/UITopLeftGroup.h"
#include "ui/popups/UIPopupsContainer.h"
#include "ui/popups/UIavatarController.h"
#include "ui/screens/UIPreRacePopup.h"
#include "ui/screens/UIRaceLoadingScreen.h"

namespace {

using View = UISingleplayerMenu::State;

constexpr const char* MENU_MUSIC = "craziness loop 8";
constexpr float NEXT_BUTTON_PITCH = 1.4f;

}  // namespace

void UIModeMenu::Declare(Fields& fields) {
    UImenu::Declare(fields);
    fields.Require("singleplayerMenu", singleplayerMenu);
    fields.Require("multiplayerMenu", multiplayerMenu);
    fields.Require("preRace", preRace);
    fields.Require("dummyBaseCam", dummyBaseCam);
    fields.Handler("OnFindRaceBtn", [this] { OnFindRaceBtn(); });
}

void UIModeMenu::Init() {
    singleplayerMenu->Init();
    multiplayerMenu->Init();
    preRace->Init();
    UImenu::Init();
}

void UIModeMenu::Open(State newState) {
    UI().common->topLeftGroup->Setup("BACK", true, true, true);
    singleplayerMenu->starsDisplay->Refresh();
    game().TryPlayMusic(MENU_MUSIC);
    ChangeStateTo(newState);
    UI().common->SetNextBtnSoundPitch(NEXT_BUTTON_PITCH);
    UImenu::Open();
}

void UIModeMenu::ChangeStateTo(State newState) {
    // This comes first because LayOut reads the stored state.
    state = newState;
    LayOut();
    BindButtonSlots();
    UI().common->ShowShopBtn(true);
}

void UIModeMenu::LayOut() {
    switch (state) {
        // Just the layout is skipped: ChangeStateTo has stored the state by now and goes on to
        // bind the buttons.
        case State::nullState: return Log::Info("ignoring request to modeMenu.SwitchTo() since it was undefined!");
        case State::dualview: singleplayerMenu->Open(View::halfScreen); break;
        case State::singleplayer:
        case State::singleplayerPostRace: singleplayerMenu->Open(View::fullscreen); break;
        case State::multiplayer:
        case State::multiplayerPostRace: singleplayerMenu->Close(); break;
        case State::preRacePopup:
            // The popup lies over the full map, so a half-width one is widened first; a map that
            // is already full is not opened again.
            if (singleplayerMenu->state == View::halfScreen) singleplayerMenu->Open(View::fullscreen);
            preRace->Open();
            break;
    }
    using OnlineView = UIMultiplayerMenu::State;
    const OnlineView offlineView = state == State::dualview ? OnlineView::halfScreen : OnlineView::minimised;
    multiplayerMenu->Open(IsOnline() ? OnlineView::fullscreen : offlineView);
    dummyBaseCam->SetActive(!IsOnline());
    UI().common->ShowNextBtn(!IsOnline());
    // While offline, the post-race and pre-race states match neither branch and leave the sidebar
    // as it was.
    if (IsOnline() || state == State::dualview) {
        UI().common->socialSidebar->CloseInstantly();
    } else if (state == State::singleplayer) {
        UI().common->socialSidebar->OpenRankings();
    }
}

void UIModeMenu::BindButtonSlots() {
    UI().OnNextButton.Bind(*this, [this] { OnNextButton(); });
    UI().OnBackButton.Bind(*this, [this] { OnBackButton(); });
    UI().OnShopButton.Bind(*this, [this] { OnShopButton(); });
}

void UIModeMenu::OnNextButton() {
    // The slots are cleared before Advance, not after it, because a change of state inside it
    // binds them anew and a later clearing would wipe that out. If nothing came of the press, they
    // are bound again so that the button keeps working.
    UI().ClearButtonSlots();
    if (!Advance()) BindButtonSlots();
}

// True means that the press led somewhere; false tells OnNextButton to take the buttons back.
bool UIModeMenu::Advance() {
    switch (state) {
        case State::dualview: ChangeStateTo(State::singleplayer); return true;
        case State::singleplayer:
        case State::singleplayerPostRace: return singleplayerMenu->levelMap->SelectHighestAvailableRound();
        case State::preRacePopup: return TryStartRace();
        case State::multiplayer:
        case State::multiplayerPostRace: Log::Info("Next-button pressed during unexpected state"); break;
        case State::nullState: break;
    }
    return false;
}

void UIModeMenu::OnBackButton() {
    // An unbound next slot means that an earlier press is still being carried out, so this one is
    // dropped. OnShopButton has the same guard.
    if (!UI().OnNextButton.IsBound()) return;
    UI().ClearButtonSlots();
    Log::Info("UIModeMenu.OnBackButton()");
    if (IsOnline()) multiplayerMenu->Close();
    switch (state) {
        case State::dualview: return ExitMapToMain();
        case State::singleplayer:
        case State::singleplayerPostRace:
        case State::multiplayer:
        case State::multiplayerPostRace: return ChangeStateTo(State::dualview);
        case State::preRacePopup:
            // During the tutorial there is no way back to the map, and the back button acts as
            // next and starts the race. The slots are already empty here, so clearing them again
            // changes nothing.
            if (Tutorial::active()) return OnNextButton();
            ChangeStateTo(State::singleplayer);
            return preRace->Close();
        case State::nullState: return;
    }
}

void UIModeMenu::OnShopButton() {
    if (!UI().OnNextButton.IsBound()) return;
    UI().ClearButtonSlots();
    if (IsOnline()) multiplayerMenu->Close();
    ExitMapToShop();
}

// False when the profile has no current round. Otherwise true, even if the race still waits for a
// message to be dismissed, so the buttons stay unbound behind the popup.
bool UIModeMenu::TryStartRace() {
    const auto round = profile().currentRound();
    if (!round) return false;
    const bool hasMessage =
        round->avatarPopups == Round::RaceAvatarMode::preRace || round->avatarPopups == Round::RaceAvatarMode::both;
    // A message that has been shown already is skipped, and the race starts at once.
    if (hasMessage && !round->avatarInfoPreRace.shown) {
        UI().popups->avatarController->ShowPopup(round->avatarInfoPreRace, [this] { StartRace(); });
    } else {
        StartRace();
    }
    return true;
}

void UIModeMenu::StartRace() {
    UI().common->nextButton->SetEnabled(false);
    // The ad request is handed over as a function, not called here; the loading screen gets to
    // decide when it runs.
    UI().RaceLoadingScreen->Open(false, AdsManager::TryRequestInterstitial);
}

void UIModeMenu::ExitMapToMain() {
    UI().OpenMenu(UImanager::State::startMenu);
    Close(true);
    UI().common->socialSidebar->CloseRankings();
}

void UIModeMenu::ExitMapToShop() {
    // `state` stays as it is while the shop is open, so closing the shop can bring back the view
    // that the player left.
    UI().shopMenu->onClose = [this] { OpenInCurrentState(); };
    UI().OpenMenu(UImanager::State::shop);
    Close(true);
    UI().common->socialSidebar->CloseRankings();
}
