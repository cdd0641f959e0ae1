/*
 * Runs the shop screen, bringing the panels, the preview stage and its camera into line with the
 * selection that ShopManager keeps. Opening and changing tabs both go through ChangeStateTo, which
 * settles the tab, updates the sales, returns to the equipped driver and kart, and redraws through
 * Refresh. The preview may not be loaded yet, so its uses are guarded, and OpenAfterPreviewLoaded
 * waits for it. Buying equips the item at once. Leaving by next or back unbinds both buttons
 * before the menu closes.
 */
#include "menus/shop/ShopMenu.h"

#include "core/GameManager.h"
#include "core/catalogue/GameData.h"
#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "menus/UIModeMenu.h"
#include "menus/friends/UISocialSidebar.h"
#include "menus/shop/panels/UIShopBtmBtnHighlight.h"
#include "menus/shop/panels/UIShopMenuCategoryItem.h"
#include "menus/shop/panels/UIShopSelectionPanel.h"
#include "menus/shop/panels/UIShopSubCategoryPanel.h"
#include "menus/shop/stage/ShopPreview.h"
#include "menus/shop/stage/SpinCarNGUI.h"
#include "ui/overlay/UICommonElements.h"

namespace {

constexpr std::string_view MUSIC = "craziness loop 4";
constexpr std::string_view AMBIENCE = "shop ambient 01";
constexpr float AMBIENCE_VOLUME = 0.6f;
constexpr float AMBIENCE_FADE_SECONDS = 3.0f;
constexpr float TURN_BACK_SECONDS = 0.5f;

std::string_view BuySound(ShopManager::MenuType tab) {
    if (tab == ShopManager::MenuType::Drivers) return "buy_driver";
    // The on-sale tab lists karts, so it shares their sound.
    return tab == ShopManager::MenuType::Customize ? "buy_cosmetic" : "buy_kart";
}

// Uses the same weighted draw as the daily specials, but only logs the result and puts nothing on
// sale.
template <class Items>
void LogWeightedDraw(std::string_view prefix, const Items& items) {
    const auto item = ListExtensions::WeightedRandomSelectItem(items);
    if (!item) return Log::Info("Error selecting weighted-random item");
    Log::Info("{}{}\"{}\" ({})\n\n\n\n", prefix, prefix.empty() ? "" : " ", item->displayName, EnumName(item->rarity));
}

}  // namespace

void ShopMenu::Declare(Fields& fields) {
    ShopManager::Declare(fields);
    fields.Require("subCategoriesPanel", subCategoriesPanel);
    fields.Require("selectionPanel", selectionPanel);
    fields.Require("selectionHighlight", selectionHighlight);
    fields.Require("categoryItems", categoryItems);
    fields.Require("onSaleBtn", onSaleBtn);
    fields.Require("blackOutOverlay", blackOutOverlay);
    fields.Add("testOnSaleWeightingBtn", testOnSaleWeightingBtn);

    fields.Handler("OnDriversBtn", [this] { ChangeStateTo(MenuType::Drivers, true); });
    fields.Handler("OnKartsBtn", [this] { ChangeStateTo(MenuType::Karts, true); });
    fields.Handler("OnCustomizeBtn", [this] { ChangeStateTo(MenuType::Customize, true); });
    fields.Handler("OnOnSaleBtn", [this] { OnOnSaleBtn(); });
    // A press counts only while allowSpinableKart is set, so not during the turn back to the front
    // and not on the Drivers tab.
    fields.Handler("OnPressSpinCarRegion", [this] { SetSpinning(allowSpinableKart); });
    fields.Handler("OnReleaseSpinCarRegion", [this] { SetSpinning(false); });
    fields.Handler("OnTestOnSaleWeightingBtn", [this] { OnTestOnSaleWeightingBtn(); });
}

Handle<ShopPreview> ShopMenu::shopPreview() const {
    return ShopPreview::Instance();
}

Handle<SpinCarNGUI> ShopMenu::spinController() const {
    // The controller sits on the preview's kart container, so without the preview there is none.
    return shopPreview() ? shopPreview()->kartContainer->gameObject().GetComponent<SpinCarNGUI>() : nullptr;
}

void ShopMenu::Init() {
    if (testOnSaleWeightingBtn) testOnSaleWeightingBtn->SetActive(false);
    selectionPanel->Init();
    selectionHighlight->Init();
    subCategoriesPanel->Init();
    GameData::RefreshItemsOnSale();
    ShopManager::Init();
}

void ShopMenu::Open() {
    UI().common->ShowShopBtn(false);
    UI().common->socialSidebar->CloseRankingsInstantly();
    game().TryPlayMusic(MUSIC);
    AudioController::Play(AMBIENCE, AMBIENCE_VOLUME);
    if (shopPreview()) shopPreview()->Open();
    UI().common->ShowNextBtn(true);
    selectionPanel->Open();
    if (spinController()) spinController()->Open();

    // Shown first, so that the highlights find their buttons laid out.
    ShopManager::Open();
    // The state is kept from the last visit, so the shop reopens on the same tab, without
    // animation because there is no earlier view to move from.
    ChangeStateTo(state, false);
    UI().OnNextButton.Bind(*this, [this] { OnNextButton(); });
    UI().OnBackButton.Bind(*this, [this] { OnBackButton(); });
}

void ShopMenu::OpenAfterPreviewLoaded(MenuType newMode) {
    gameObject().SetActive(true);
    StartRoutine(OpenWhenPreviewExists(newMode));
}

Routine ShopMenu::OpenWhenPreviewExists(MenuType newMode) {
    // Looks again once a frame, with no time limit. If the preview is there already, the menu
    // opens without waiting.
    while (!shopPreview()) {
        Log::Info("waiting for Shop-Preview to load...");
        co_await NextFrame{};
    }
    // Open reads the state to choose its tab, so it has to be set first.
    state = newMode;
    Open();
}

void ShopMenu::Close(bool playTransition) {
    AudioController::Stop(AMBIENCE, AMBIENCE_FADE_SECONDS);
    // Otherwise the turn would go on after the shop has closed, and its callback would still
    // change this menu.
    turningBack.Kill();
    if (spinController()) spinController()->Close();
    if (shopPreview()) shopPreview()->Close();
    ShopManager::Close(playTransition);
    GameSaver::SoftSave();
}

void ShopMenu::ChangeStateTo(MenuType pState, bool animated) {
    state = pState;
    GameData::RefreshItemsOnSale();
    // The count depends on the state and on the sales, so it is taken after both are updated. If
    // the last kart sale has just run out, the on-sale tab gives way to Karts.
    if (totalItems() == 0) state = MenuType::Karts;

    TurnTableBack();
    // A change of tab returns to the equipped driver and kart, so that cosmetics are tried on
    // those and not on whatever was browsed last. It precedes the camera and the redraw, which
    // both work from the selection.
    SelectPlayerCurrentDriver();
    SelectPlayerCurrentKart();
    RefreshCameraView(animated);
    // The category items must be in the order of MenuType; a list that is too short throws here.
    selectionHighlight->SwitchTo(*categoryItems.at(static_cast<std::size_t>(state)), animated);
    selectionPanel->ResetUpgradeBtns();
    Refresh();
    subCategoriesPanel->RefreshHighlight(state, selectedKartGeneration);
}

void ShopMenu::TurnTableBack() {
    // Input stays locked while the table turns, or the player's drag and the tween would both set
    // its rotation. The earlier tween is killed so that two never run together.
    allowSpinableKart = false;
    turningBack.Kill();
    if (spinController()) spinController()->Stop();
    if (!shopPreview()) return;
    // The callback looks at the state when the turn ends, not when it starts. On the Drivers tab
    // the lock therefore stays on.
    turningBack = Tweens::RotateLocal(*shopPreview()->kartContainer, {}, TURN_BACK_SECONDS)
                      .SetEase(Ease::InOutSine)
                      .OnComplete([this] { allowSpinableKart = state != MenuType::Drivers; });
}

void ShopMenu::Refresh() {
    subCategoriesPanel->Refresh(state);
    selectionPanel->Refresh();
    RefreshModels();
    blackOutOverlay->SetActive(DisplayedItemIsBlackedOut());
    subCategoriesPanel->SetStateCosmeticsDecalsButton(selectedKartGeneration != KartData::KartGenType::Vintage);
    onSaleBtn->SetEnabled(!GameData::kartsOnSale().empty());
}

void ShopMenu::RefreshCameraView(bool animated) const {
    using View = ShopPreview::View;
    // Indexed by the tab, in the order of MenuType. On the Customize tab, a cosmetic that does not
    // dress the kart takes the driver's view instead of the close-up.
    constexpr std::array VIEW_OF_TAB{View::Driver, View::Kart, View::KartCloseUp, View::OnSale};
    const auto cosmetic = DisplayedCosmetic();
    const bool dressesDriver = state == MenuType::Customize && cosmetic && !cosmetic->DressesKart();
    const View view = dressesDriver ? View::Driver : VIEW_OF_TAB.at(static_cast<std::size_t>(state));
    if (shopPreview()) shopPreview()->SwitchTo(view, animated);
}

void ShopMenu::RefreshModels() const {
    if (!shopPreview()) return;
    // The kart and the driver are shown as a pair, so if either is missing both are hidden.
    if (!DisplayedKart() || !DisplayedDriver()) return shopPreview()->HideAll();
    // The cosmetic on trial is applied to copies, because the displayed records belong to the
    // catalogue and would otherwise keep it without its being bought.
    const auto kart = DisplayedKart()->Clone();
    const auto driver = DisplayedDriver()->Clone();

    // Decides which of the two models a blackout falls on, so that only the item on offer is
    // hidden: a driver's cosmetic turns it to the driver, and without a cosmetic the tab decides.
    bool aboutKart = state != MenuType::Drivers;
    if (const auto cosmetic = state == MenuType::Customize ? DisplayedCosmetic() : nullptr) {
        aboutKart = cosmetic->DressesKart();
        aboutKart ? kart->ApplyCosmetic(*cosmetic) : driver->ApplyCosmetic(*cosmetic);
    }
    const bool blackout = DisplayedItemIsBlackedOut();
    shopPreview()->ShowPreviewKart(*kart, driver->raceNumber, blackout && aboutKart);
    shopPreview()->ShowPreviewDriver(*driver, state == MenuType::Drivers, blackout && !aboutKart);
}

void ShopMenu::BuySelection() {
    const auto item = DisplayedItem();
    if (!item || !item->Buy()) return;
    // Buying can move the item within its list, and ActivateSelection equips whatever is on
    // display. If a silhouette at place 9 moves to place 6, place 9 holds something else, so the
    // place is corrected first.
    KeepOnDisplay(*item);
    AudioController::Play(BuySound(state));
    ActivateSelection();
}

void ShopMenu::SetupForTutorial() const {
    selectionPanel->SetupForTutorial();
}

void ShopMenu::SetSpinning(bool held) const {
    if (spinController()) spinController()->enableOrbitInput = held;
}

void ShopMenu::OnOnSaleBtn() {
    // With nothing on sale ChangeStateTo would fall back to Karts, so the press is ignored and the
    // player stays on the open tab.
    if (!GameData::kartsOnSale().empty()) ChangeStateTo(MenuType::OnSale, true);
}

void ShopMenu::ClearNextAndBack() const {
    UI().OnNextButton.Clear();
    UI().OnBackButton.Clear();
}

void ShopMenu::OnNextButton() {
    // Unbound before closing, so that a second press cannot run the handler again while the menu
    // is on its way out.
    ClearNextAndBack();
    Close(true);
    UI().modeMenu->OpenInCurrentState();
}

void ShopMenu::OnBackButton() {
    ClearNextAndBack();
    Close(true);
    // The callback is taken out before it runs, so it serves one visit only and may itself set
    // another for the next.
    if (onClose) return Invoke(std::exchange(onClose, {}));
    UI().OpenMenu(UImanager::State::modeMenu);
}

void ShopMenu::OnTestOnSaleWeightingBtn() const {
    switch (state) {
        case MenuType::Drivers: return LogWeightedDraw("", GameData::drivers());
        case MenuType::Karts:
            return LogWeightedDraw(EnumName(selectedKartGeneration), GameData::KartsOf(selectedKartGeneration));
        case MenuType::Customize: return LogWeightedDraw(EnumName(cosmeticCategoryId()), SelectedCategory().items);
        case MenuType::OnSale: return Log::Info("(test button inactive when On Sale selected)");
    }
}
