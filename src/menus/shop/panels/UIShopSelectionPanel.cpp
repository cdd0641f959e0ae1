/*
 * Presents the shop's displayed item and turns the panel's taps into purchases, upgrades and
 * driver edits. The selection itself lives in the shop: handlers change it there or edit the
 * displayed records, then redraw what depends on them. Refresh derives the button from mode(),
 * picks the submenu that suits the tab, and caches the item whose sale the countdown follows
 * between refreshes. Upgrade rows share one index across the pip groups, the upgrade buttons and
 * UpgradeOf, with the driver's fitness after the kart's rows.
 */
#include "menus/shop/panels/UIShopSelectionPanel.h"

#include "core/GameManager.h"
#include "core/catalogue/GameData.h"
#include "core/profile/PlayerSettings.h"
#include "core/util/EnumExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/base/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "menus/shop/ShopMenu.h"
#include "menus/shop/panels/UIOnSaleBanner.h"
#include "menus/shop/panels/UIOnSaleTimerText.h"
#include "menus/shop/panels/UIshopDriverOptions.h"
#include "menus/shop/upgrades/UIpipController.h"
#include "menus/shop/upgrades/UIupgradeBtnController.h"
#include "ui/overlay/UICommonElements.h"

namespace {

using MenuType = ShopManager::MenuType;

/// Every kart is measured on the same scale, so that a faster class shows as more pips.
constexpr int KART_PIPS = 25;
// A discount of 9 percent shows only specialOfferLabel, 10 to 99 show the figure, and 100 shows
// freeLabel.
constexpr int SMALLEST_DISCOUNT_SHOWN = 10;
constexpr int WHOLE_PRICE = 100;
constexpr float PRICE_SHIFT = 45.0f;  ///< canvas units that the button's text gives to the currency icon

}  // namespace

void UIShopSelectionPanel::Declare(Fields& fields) {
    fields.Require("shop", shop);
    fields.Require("headingLabel", headingLabel);
    fields.Require("itemNumLabel", itemNumLabel);
    fields.Require("button", button);
    fields.Require("buttonLabel", buttonLabel);
    fields.Require("currencyIcon", currencyIcon);
    fields.Require("greenTick", greenTick);
    fields.Require("blackoutNote", blackoutNote);
    fields.Add("defaultBtnColor", defaultBtnColor);
    fields.Add("licenseBtnColor", licenseBtnColor);
    fields.Add("defaultTextColor", defaultTextColor);
    fields.Require("specialOfferTag", specialOfferTag);
    fields.Require("percentOffLabel", percentOffLabel);
    fields.Require("freeLabel", freeLabel);
    fields.Require("specialOfferLabel", specialOfferLabel);
    fields.Require("onSaleTimerText", onSaleTimerText);
    fields.Require("flavourText", flavourText);
    fields.Require("kartSubmenu", kartSubmenu);
    fields.Require("driverSubmenu", driverSubmenu);
    fields.Require("nationalityLabel", nationalityLabel);
    fields.Require("racingNumLabel", racingNumLabel);
    fields.Require("driverFitnessHelpPopup", driverFitnessHelpPopup);
    // Both arrays are indexed by upgrade row, so their entries must follow the order of a kart's
    // upgrades, with the driver's fitness last.
    fields.Require("pipGroups", pipGroups);
    fields.Require("upgradeBtns", upgradeBtns);
    DeclareHandlers(fields);
}

void UIShopSelectionPanel::DeclareHandlers(Fields& fields) {
    fields.Handler("OnChooseItemBtn", [this] { OnChooseItemBtn(); });
    fields.Handler("OnNextItemBtn", [this] { Browse(1); });
    fields.Handler("OnPrevItemBtn", [this] { Browse(-1); });
    fields.Handler("OnNextNationality", [this] { StepNationality(1); });
    fields.Handler("OnPrevNationality", [this] { StepNationality(-1); });
    fields.Handler("OnNextRaceNum", [this] { StepRaceNum(1); });
    fields.Handler("OnPrevRaceNum", [this] { StepRaceNum(-1); });
    fields.Handler("OnDriverFitnessHelpBtn", [this] { driverFitnessHelpPopup->SetActive(true); });
    fields.Handler("OnDriverFitnessHelpPopupBtn", [this] { driverFitnessHelpPopup->SetActive(false); });
    // The KartData constants serve directly as rows, so they must match the kart's upgrade order
    // and stay below FITNESS_ROW.
    fields.Handler("OnEngineUpgrade", [this] { OnUpgradeBtn(KartData::ENGINE); });
    fields.Handler("OnTiresUpgrade", [this] { OnUpgradeBtn(KartData::TIRES); });
    fields.Handler("OnChassisUpgrade", [this] { OnUpgradeBtn(KartData::CHASSIS); });
    fields.Handler("OnPlusDrivingTechnique", [this] { OnUpgradeBtn(FITNESS_ROW); });
}

void UIShopSelectionPanel::Init() {
    // No timer is active until the first Refresh, so this passes zero and hides the countdown.
    RefreshCountdown();
    for (const auto& upgradeBtn : upgradeBtns) upgradeBtn->Init();
}

// Clears what an earlier visit may have left behind: the help popup and any expanded upgrade
// button.
void UIShopSelectionPanel::Open() {
    driverFitnessHelpPopup->SetActive(false);
    ResetUpgradeBtns();
}

// The order of the tests decides between overlapping states. An equipped item is Active whatever
// else holds, and the round requirement comes before ownership, so an owned item that is not
// available shows as locked. Blackout is tested last and thus applies only to an available item
// that is not owned.
UIShopSelectionPanel::Mode UIShopSelectionPanel::mode() const {
    const auto item = shop->DisplayedItem();
    if (!item) return Mode::Blackout;
    if (shop->DisplayedItemIsEquipped()) return Mode::Active;
    if (!item->Available()) return Mode::UnavailableBecauseRoundTooLow;
    if (item->Purchased()) return Mode::Purchased;
    return shop->DisplayedItemIsBlackedOut() ? Mode::Blackout : Mode::Available;
}

CurrencyType UIShopSelectionPanel::currency() const {
    const auto item = shop->DisplayedItem();
    return item ? item->currency : CurrencyType::coins;
}

std::string UIShopSelectionPanel::GetUnavailableBtnTxt() const {
    const auto item = shop->DisplayedItem();
    return game().roundPrefix + " " + (item ? std::to_string(item->roundRequired) : "");
}

bool UIShopSelectionPanel::MiniTimerEnabled() const {
    if (shop->state == MenuType::Drivers) return GameData::DisplayMiniTimerInShopForDrivers();
    if (shop->state == MenuType::Customize) return shop->SelectedCategory().onSaleSettings.miniTimer;
    // The Karts and OnSale tabs both end up here, since each displays karts.
    return GameData::DisplayMiniTimerInShopForKarts();
}

void UIShopSelectionPanel::Refresh() {
    // Cached before RefreshCountdown runs below, which would otherwise read the time left on the
    // item shown before.
    displayedItem = shop->DisplayedItem();
    // Item ids count from zero, so id 0 among 12 items reads "1 OF 12".
    itemNumLabel->SetText(displayedItem ? fmt::format("{} OF {}", shop->currentItemId() + 1, shop->totalItems()) : "");
    RefreshButton();

    const bool onSale = shop->DisplayedItemIsOnSale();
    specialOfferTag->SetActive(onSale);
    onSaleTimerActive = onSale && MiniTimerEnabled();
    RefreshCountdown();

    const bool showsCosmetic = displayedItem && shop->state == MenuType::Customize;
    const bool showsDriver = displayedItem && shop->state == MenuType::Drivers;
    // Defined by exclusion so that the OnSale tab gets the kart submenu too. At most one of the
    // three flags is true, and with nothing on display none is, which lets the calls below rely on
    // an item of the right kind.
    const bool showsKart = displayedItem && !showsCosmetic && !showsDriver;
    flavourText->gameObject().SetActive(showsCosmetic);
    driverSubmenu->gameObject().SetActive(showsDriver);
    kartSubmenu->SetActive(showsKart);
    if (showsCosmetic) flavourText->Apply(shop->DisplayedCosmetic()->flavourText);
    if (showsDriver) RefreshDriverMenu();
    if (showsKart) RefreshKartMenu();
}

// Reads mode() once and sets every part of the button from it. In Active and Blackout the button
// is hidden, so its old text and colour are simply left in place.
void UIShopSelectionPanel::RefreshButton() {
    const Mode state = mode();
    headingLabel->SetText(state == Mode::UnavailableBecauseRoundTooLow ? "AVAILABLE AT" : "");
    greenTick->SetAlpha(state == Mode::Active ? 1.0f : 0.0f);
    // mode() also gives Blackout for an empty display, where a note about an item would make no
    // sense, hence the second test.
    blackoutNote->SetActive(state == Mode::Blackout && shop->DisplayedItem());
    button->gameObject().SetActive(state != Mode::Active && state != Mode::Blackout);

    if (state == Mode::UnavailableBecauseRoundTooLow) UpdateButton(GetUnavailableBtnTxt(), licenseBtnColor, false, 0);
    if (state == Mode::Purchased) UpdateButton("CHOOSE", defaultBtnColor, false, 0);
    if (state == Mode::Available) {
        const auto item = shop->DisplayedItem();
        const int price = item->GetCost();
        // A price of 0 reads "FREE" but still counts as a price, so it keeps the currency icon and
        // the shifted text.
        UpdateButton(price == 0 ? "FREE" : Text::WithThousands(price), defaultBtnColor, true, item->percentOff);
    }
}

// Exactly one of the three offer labels is switched on for any percentOff, as the ranges meet
// without overlap at 10 and 100. States without a price pass 0.
void UIShopSelectionPanel::UpdateButton(std::string_view text, Color btnColor, bool isPrice, int percentOff) {
    specialOfferLabel->gameObject().SetActive(percentOff < SMALLEST_DISCOUNT_SHOWN);
    percentOffLabel->gameObject().SetActive(percentOff >= SMALLEST_DISCOUNT_SHOWN && percentOff < WHOLE_PRICE);
    percentOffLabel->SetText(fmt::format("{}% OFF", percentOff));
    freeLabel->gameObject().SetActive(percentOff >= WHOLE_PRICE);

    button->SetColor(btnColor);
    buttonLabel->SetText(text);
    buttonLabel->color = defaultTextColor;
    // Text without a price goes back to the centre, because the icon beside it is made
    // transparent.
    buttonLabel->transform().SetLocalPosition({isPrice ? PRICE_SHIFT : 0.0f, 0.0f, 0.0f});
    currencyIcon->SetAlpha(isPrice ? 1.0f : 0.0f);
    if (isPrice) currencyIcon->image = UI().common->currencyDisplay->GetCurrencySprite(currency());
}

// Overrides the button without touching the shop's state. The next Refresh sets the button and the
// tick from mode() again, so this must come after any refresh.
void UIShopSelectionPanel::SetupForTutorial() {
    button->gameObject().SetActive(true);
    UpdateButton("FREE", defaultBtnColor, true, 0);
    greenTick->SetAlpha(0.0f);
}

// Runs on every Update. The flag is tested first, so displayedItem is not touched while no timer
// is active, and a sale that runs out hides the text by itself as the time reaches zero.
void UIShopSelectionPanel::RefreshCountdown() {
    onSaleTimerText->SetText(onSaleTimerActive ? displayedItem->GetOnSaleTimeRemaining() : 0);
}

void UIShopSelectionPanel::RefreshDriverMenu() {
    RefreshRaceNum();
    RefreshNationality();
    driverSubmenu->SetCycleOptionsButtonsVisible(shop->DisplayedDriver()->Purchased());
    // A driver's row is scaled to its own maximum, unlike the kart rows, which share KART_PIPS.
    RefreshRow(FITNESS_ROW, UpgradeOf(FITNESS_ROW).maxPips);
}

void UIShopSelectionPanel::RefreshRaceNum() {
    racingNumLabel->SetText(std::to_string(shop->DisplayedDriver()->raceNumber));
}

void UIShopSelectionPanel::RefreshNationality() {
    nationalityLabel->SetText(EnumName(shop->DisplayedDriver()->nationality));
}

void UIShopSelectionPanel::RefreshKartMenu() {
    for (std::size_t row = 0; row < FITNESS_ROW; ++row) RefreshRow(row, KART_PIPS);
}

// Needs an item on display whose kind matches the row, as UpgradeOf reads the driver for
// FITNESS_ROW and the kart for the others.
void UIShopSelectionPanel::RefreshRow(std::size_t row, int totalPips) {
    const Upgrade& upgrade = UpgradeOf(row);
    pipGroups[row]->Set(totalPips, upgrade.Pips());
    upgradeBtns[row]->Refresh(upgrade.Cost());
    // An upgrade can be bought only for an item that is owned, and a maxed one has nothing left to
    // sell.
    upgradeBtns[row]->gameObject().SetActive(shop->DisplayedItem()->Purchased() && !upgrade.Maxed());
}

void UIShopSelectionPanel::OnChooseItemBtn() {
    // Taken once, before the shop changes anything, so one tap either equips or buys. In other
    // modes the tap only collapses the upgrade buttons and redraws.
    const Mode state = mode();
    if (state == Mode::Purchased) shop->ActivateSelection();
    if (state == Mode::Available) shop->BuySelection();
    ResetUpgradeBtns();
    shop->Refresh();
}

void UIShopSelectionPanel::Browse(int step) {
    // The id is not clamped here: from the first item, a step of -1 hands -1 to SetCurrentItemId.
    shop->SetCurrentItemId(shop->currentItemId() + step);
    shop->Refresh();
    // A button left expanded would sell the new item's upgrade at the first tap.
    ResetUpgradeBtns();
}

void UIShopSelectionPanel::StepNationality(int step) {
    const auto driver = shop->DisplayedDriver();
    // Written straight to the displayed driver's record, so the label and the models only need to
    // be drawn again.
    driver->nationality = EnumExtensions::Step(driver->nationality, step);
    RefreshNationality();
    shop->RefreshModels();
}

void UIShopSelectionPanel::StepRaceNum(int step) {
    const auto driver = shop->DisplayedDriver();
    const int next = driver->raceNumber + step;
    // Wraps at both ends for steps of one: 99 plus 1 gives 0, and 0 minus 1 gives 99.
    driver->raceNumber = next > RaceNumberMax ? RaceNumberMin : (next < RaceNumberMin ? RaceNumberMax : next);
    // The profile has a copy of its driver's number, and that is what online opponents are told.
    if (driver == profile().Driver()) profile().driverRaceNumber = driver->raceNumber;
    RefreshRaceNum();
    shop->RefreshModels();
}

// Returns a reference into the displayed record, so a purchase through it changes the item itself.
// A driver's single fitness upgrade sits at index 0, whatever the row's number.
Upgrade& UIShopSelectionPanel::UpgradeOf(std::size_t row) const {
    return row == FITNESS_ROW ? shop->DisplayedDriver()->upgrades.at(0) : shop->DisplayedKart()->upgrades.at(row);
}

// The glow comes first in both cases: the first tap marks the pip on offer as the button expands,
// and a tap on an expanded button buys it.
void UIShopSelectionPanel::OnUpgradeBtn(std::size_t row) {
    GlowNextPip(row);
    upgradeBtns[row]->expanded() ? BuyUpgrade(row) : ExpandBtn(row);
}

void UIShopSelectionPanel::ExpandBtn(std::size_t row) {
    AudioController::Play("upgradeBtn_expand");
    for (std::size_t other = 0; other < upgradeBtns.size(); ++other) {
        // Collapsing the others leaves at most one button expanded. It also stops their glow,
        // while this row keeps the glow that OnUpgradeBtn has just started.
        other == row ? upgradeBtns[row]->Expand() : Collapse(other, true);
    }
}

void UIShopSelectionPanel::Collapse(std::size_t row, bool animated) {
    upgradeBtns[row]->Collapse(animated);
    pipGroups[row]->stopGlowing();
}

void UIShopSelectionPanel::CollapseAll(bool animated) {
    for (std::size_t row = 0; row < upgradeBtns.size(); ++row) Collapse(row, animated);
}

void UIShopSelectionPanel::GlowNextPip(std::size_t upgradeId) {
    for (std::size_t other = 0; other < pipGroups.size(); ++other) {
        if (other != upgradeId) pipGroups[other]->stopGlowing();
    }
    // A maxed upgrade has no next pip, and its row goes on glowing as it was.
    if (const Upgrade& upgrade = UpgradeOf(upgradeId); !upgrade.Maxed()) pipGroups[upgradeId]->Glow(upgrade.Pips());
}

void UIShopSelectionPanel::BuyUpgrade(std::size_t row) {
    // A refused purchase changes nothing, and the row stays expanded and glowing.
    if (!UpgradeOf(row).Buy()) return;
    AudioController::Play("buy_upgrade");
    Refresh();
    shop->RefreshModels();
    // Comes after Refresh has redrawn the pips and reads the new count, so the glow moves on by
    // one. The button stays expanded, ready for the next tap to buy again.
    GlowNextPip(row);
}
