/*
 * Passes requests made as the game changes scene or profile on to the menus, the overlay and the
 * race screens. Each function fetches the UI root anew and keeps no pointer to it, so a call
 * without a root does no harm. The racing HUD is tested on its own, because it can be absent while
 * the root exists. RefreshMenus finishes with RefreshCurrency, and RefreshCareer includes
 * RefreshLevelMap.
 */
#include "core/GameScreens.h"

#include "core/profile/PlayerSettings.h"
#include "menus/UIModeMenu.h"
#include "menus/UISingleplayerMenu.h"
#include "menus/UIStartMenu.h"
#include "menus/boosters/UIBoosterMiniIcons.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "menus/friends/UISocialSidebar.h"
#include "menus/friends/UIlevelMapPlayerPortraits.h"
#include "menus/map/UILevelMapController.h"
#include "menus/shop/ShopMenu.h"
#include "menus/shop/UIShopButton.h"
#include "online/results/UImultiplayerRaceResults.h"
#include "race/tutorial/Tutorial.h"
#include "ui/UImanager.h"
#include "ui/hud/UIRacingHUD.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/overlay/UIStarsDisplay.h"
#include "ui/overlay/UITopLeftGroup.h"
#include "ui/screens/UIPreRacePopup.h"
#include "ui/screens/UITrophyScreen.h"
#include "ui/screens/UIsingleplayerRaceResults.h"

namespace GameScreens {

void Init() {
    if (const auto ui = UImanager::Instance()) ui->Init();
}

void RefreshMenus() {
    // The flag belongs to the class and not to one display, so it is cleared even without a UI
    // root, and before the currency is refreshed below.
    UICurrencyDisplay::ignoreChanges = false;
    if (const auto ui = UImanager::Instance()) {
        ui->common->socialSidebar->Reload();
        ui->modeMenu->singleplayerMenu->levelMap->portraits->RefreshFriendPortraits();
    }
    RefreshCurrency();
}

void RefreshCurrency() {
    if (const auto ui = UImanager::Instance()) ui->common->currencyDisplay->Refresh();
}

void RefreshLevelMap() {
    if (const auto ui = UImanager::Instance()) ui->modeMenu->singleplayerMenu->levelMap->RefreshNodeRoundData();
}

void RefreshCareer() {
    const auto ui = UImanager::Instance();
    if (!ui) return;
    RefreshLevelMap();
    // The overlay was set up for the career that was here before, and keeps what it showed until a menu reopens.
    ui->common->topLeftGroup->stars->Refresh();
    // A local profile must exist by now: its driver supplies the helmet.
    ui->common->topLeftGroup->SetHelmet(PlayerSettings::Local()->Driver());
    ui->common->shopButton->Refresh();
    ui->common->socialSidebar->RefreshLocalPlayerScoreOnly();
    ui->modeMenu->singleplayerMenu->starsDisplay->Refresh();
    // A menu that is closing can still count as shown, so both tests are needed to avoid bringing
    // it back.
    if (ui->startMenu->IsShown() && !ui->startMenu->IsClosing()) ui->startMenu->ShowGarage();
    // The shop would go on offering the replaced career's karts, prices and upgrades, and sell pips of karts that the
    // career does not own.
    if (ui->shopMenu->IsShown() && !ui->shopMenu->IsClosing()) ui->shopMenu->ChangeStateTo(ui->shopMenu->state, false);
}

void RefreshBoosterIcons() {
    if (const auto ui = UImanager::Instance(); ui && ui->racingHUD) ui->racingHUD->miniBoosterIcons->Refresh();
}

void OpenPostRaceMenu(bool multiplayer) {
    using State = UIModeMenu::State;
    if (const auto ui = UImanager::Instance())
        ui->modeMenu->Open(multiplayer ? State::multiplayerPostRace : State::singleplayerPostRace);
}

void OpenShopAfterTutorialRace() {
    const auto ui = UImanager::Instance();
    if (!ui) return;
    ui->shopMenu->OpenAfterPreviewLoaded(ShopMenu::MenuType::Karts);
    Tutorial::DoStep(Tutorial::StepId::Gift);
}

void CloseMenusForRace() {
    const auto ui = UImanager::Instance();
    if (!ui) return;
    // The sidebar and the trophy screen may be up without the mode menu, so they are closed before
    // the early return below.
    ui->common->socialSidebar->CloseInstantly();
    ui->trophyScreen->Close(false);
    if (!ui->modeMenu->IsShown()) return;
    // The popup belongs to the mode menu and is closed before it.
    ui->modeMenu->preRace->CloseWithoutTransition();
    ui->modeMenu->Close(false);
}

void CloseRaceScreens(bool multiplayer) {
    const auto ui = UImanager::Instance();
    if (!ui) return;
    if (ui->racingHUD) ui->racingHUD->Close(false);
    // Closes the results of the mode that was raced and leaves the other mode's screen alone.
    multiplayer ? ui->multiplayerRaceResults->Close(false) : ui->singleplayerRaceResults->Close(false);
}

void OpenRaceHud() {
    if (const auto ui = UImanager::Instance(); ui && ui->racingHUD) ui->racingHUD->Open();
}

}  // namespace GameScreens
