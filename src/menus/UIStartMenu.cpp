/*
 * Runs the first screen, with the player's kart and driver on the shop's preview stage behind it.
 * Open binds the overlay's shop button and sets up the stage, and Close shuts the stage down. Play
 * and shop both clear the overlay's button slots first, then let the tutorial's greeting take over
 * the tap, and only otherwise move on to another menu.
 */
#include "menus/UIStartMenu.h"

#include "core/catalogue/drivers/DriverData.h"
#include "core/profile/PlayerSettings.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "menus/UIAndroidQuitPopup.h"
#include "menus/UISettingsMenu.h"
#include "menus/friends/UISocialSidebar.h"
#include "menus/shop/ShopMenu.h"
#include "menus/shop/stage/ShopPreview.h"
#include "race/tutorial/Tutorial.h"
#include "services/game_services/GameServicesPopup.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/overlay/UITopLeftGroup.h"
#include "ui/popups/UIPopupsContainer.h"
#include "ui/popups/UIinfoPopup.h"

void UIStartMenu::Declare(Fields& fields) {
    UImenu::Declare(fields);
    fields.Require("playButton", playButton);
    fields.Handler("OnPlayBtn", [this] { OnPlayBtn(); });
    fields.Handler("OnSettingsBtn", [this] { OnSettingsBtn(); });
    fields.Handler("OnGameCenterBtn", [] { UI().popups->gameServicesPopup->Open(); });
    fields.Handler("OnInfoBtn", [this] { OnInfoBtn(); });
}

void UIStartMenu::Open() {
    UI().common->socialSidebar->CloseRankingsInstantly();
    UI().common->ShowShopBtn(true);
    UI().OnShopButton.Bind(*this, [this] { OnShopBtn(); });
    playButton->SetEnabled(true);
    UImenu::Open();
    ShowGarage();
    UI().common->topLeftGroup->Setup("BACK", false, true, true);
}

void UIStartMenu::ShowGarage() {
    const auto garage = ShopPreview::Instance();
    // The stage may not exist, in which case the menu works without it.
    if (!garage) return;
    garage->Open();
    garage->SwitchTo(ShopPreview::View::StartMenu, false);

    const auto kart = profile().Kart();
    const auto driver = profile().Driver();
    // Without both a kart and a driver the stage is open, but neither preview is updated.
    if (!kart || !driver) return;
    garage->ShowPreviewKart(*kart, driver->raceNumber, false);
    garage->ShowPreviewDriver(*driver, true, false);
}

void UIStartMenu::Close(bool playTransition) {
    if (const auto garage = ShopPreview::Instance()) garage->Close();
    UI().common->topLeftGroup->Setup("BACK", true, true, true);
    UImenu::Close(playTransition);
}

void UIStartMenu::OnPlayBtn() {
    UI().ClearButtonSlots();
    // When the greeting step takes the tap, this menu stays open and the next one is not opened.
    if (Tutorial::DoStep(Tutorial::StepId::Greeting)) return;
    UI().OpenMenu(nextMenu);
    Close(true);
}

void UIStartMenu::OnShopBtn() {
    UI().ClearButtonSlots();
    if (Tutorial::DoStep(Tutorial::StepId::Greeting)) return;
    Close(true);
    // Set before the shop opens, so that leaving the shop brings this menu back.
    UI().shopMenu->onClose = [this] { Open(); };
    UI().OpenMenu(UImanager::State::shop);
}

void UIStartMenu::OnSettingsBtn() {
    UI().settingsMenu->Open();
}

void UIStartMenu::OnInfoBtn() {
    UI().popups->infoPopup->Open();
}

void UIStartMenu::OnBackKey() {
    // The quit question is not stacked on top of a popup that is already open.
    if (!UI().popups->IsAnyOpen()) UI().popups->quitPopup->Open();
}
