/*
 * Shows what belongs to the shop's open tab: headings, a row of generation or category buttons,
 * and a sale's banner and countdown. Taps on those buttons write the choice to the shop, which is
 * then refreshed, while the shared highlight glides to the button. The panel holds no selection of
 * its own, so the highlight can be placed again from the shop's state at any time. Init must run
 * before the highlight is moved.
 */
#include "menus/shop/panels/UIShopSubCategoryPanel.h"

#include "core/util/EnumExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Grid.h"
#include "menus/shop/ShopMenu.h"
#include "menus/shop/panels/UIOnSaleBanner.h"
#include "menus/shop/panels/UIOnSaleTimerText.h"
#include "menus/shop/panels/UIShopBtmBtnHighlight.h"
#include "menus/shop/panels/UIShopMenuCategoryItem.h"
#include "menus/shop/panels/UIShopSelectionPanel.h"
#include "ui/overlay/UIPlayerHelmet.h"

namespace {

using MenuType = ShopManager::MenuType;
using CosmeticType = CosmeticData::CosmeticType;

// A name's position becomes the id that OnKartBtn casts to KartGenType and uses to index
// kartItems, so all three must keep the same order.
constexpr std::array GENERATION_HANDLERS{"OnBtn_karts_vintage", "OnBtn_karts_sprint", "OnBtn_karts_super"};
// The positions here are CosmeticType values in the same way, and they index customizeItems.
constexpr std::array CATEGORY_HANDLERS{"OnBtn_customize_helmet", "OnBtn_customize_racingSuit",
                                       "OnBtn_customize_chassis", "OnBtn_customize_decals", "OnBtn_customize_headwear"};

}  // namespace

void UIShopSubCategoryPanel::Declare(Fields& fields) {
    fields.Require("shop", shop);
    fields.Require("subheadingLabel", subheadingLabel);
    fields.Require("kartGenHeadingLabel", kartGenHeadingLabel);
    fields.Require("kartBtns", kartBtns);
    fields.Require("customizeBtns", customizeBtns);
    fields.Require("onSaleTimerText", onSaleTimerText);
    fields.Require("onSaleBanner", onSaleBanner);
    fields.Require("helmetsBtnController", helmetsBtnController);
    fields.Require("selectionHighlight", selectionHighlight);
    fields.Require("kartItems", kartItems);
    fields.Require("customizeItems", customizeItems);

    // Each handler captures its own copy of id, since the loop variable is gone by the time a
    // button is tapped.
    for (int id = 0; id < std::ssize(GENERATION_HANDLERS); ++id) {
        fields.Handler(GENERATION_HANDLERS[id], [this, id] { OnKartBtn(id); });
    }
    for (int id = 0; id < std::ssize(CATEGORY_HANDLERS); ++id) {
        fields.Handler(CATEGORY_HANDLERS[id], [this, id] { OnCustomizeBtn(id); });
    }
}

void UIShopSubCategoryPanel::Init() {
    selectionHighlight->Init();
    RefreshCountdown();
}

void UIShopSubCategoryPanel::Refresh(MenuType mode) {
    helmetsBtnController->Refresh(shop->DisplayedDriver());
    RefreshHeadings(mode);
    kartBtns->gameObject().SetActive(mode == MenuType::Karts);
    customizeBtns->gameObject().SetActive(mode == MenuType::Customize);
    // One frame serves both rows of buttons, so it is hidden on the tabs that have neither.
    selectionHighlight->gameObject().SetActive(mode == MenuType::Karts || mode == MenuType::Customize);

    // Null on every other tab, which makes this one pointer decide the banner, its text and the
    // kart countdown.
    const auto kartOnSale = mode == MenuType::OnSale ? shop->DisplayedKart() : nullptr;
    onSaleBanner->gameObject().SetActive(kartOnSale != nullptr);
    if (kartOnSale) onSaleBanner->Apply(kartOnSale->onSaleFlavourText);

    // The item and the flag must both be set before RefreshCountdown, which reads them together.
    displayedItem = shop->DisplayedItem();
    onSaleTimerActive = kartOnSale || (mode == MenuType::Drivers && shop->DisplayedItemIsOnSale());
    RefreshCountdown();
}

void UIShopSubCategoryPanel::RefreshHeadings(MenuType mode) {
    // Cleared first, so that an empty display or a tab without a generation heading keeps no text
    // from the previous one.
    subheadingLabel->SetText("");
    kartGenHeadingLabel->SetText("");
    const auto item = shop->DisplayedItem();
    if (!item) return;
    if (mode == MenuType::Drivers) return subheadingLabel->SetText(Text::ToUpper(item->name));
    if (mode == MenuType::Customize) return subheadingLabel->SetText(item->displayName);

    // Only the Karts and OnSale tabs get this far, and both display a kart.
    const auto kart = shop->DisplayedKart();
    subheadingLabel->SetText(Text::ToUpper(EnumExtensions::GetDisplayName(kart->kartClass) + " " + kart->displayName));
    kartGenHeadingLabel->SetText(Text::ToUpper(PellomarKit::EnumExtensions::ToDescription(kart->generation)));
}

void UIShopSubCategoryPanel::RefreshCountdown() {
    onSaleTimerText->SetText(onSaleTimerActive ? displayedItem->GetOnSaleTimeRemaining() : 0);
}

// Jumps rather than glides, as it restores the frame to the current choice instead of answering a
// tap. Tabs without buttons of their own leave it alone.
void UIShopSubCategoryPanel::RefreshHighlight(MenuType mode, KartData::KartGenType kartGen) {
    if (mode == MenuType::Customize) HighlightCustomizeItemId(static_cast<int>(shop->cosmeticCategoryId()), false);
    if (mode == MenuType::Karts) HighlightKartItemId(static_cast<int>(kartGen), false);
}

// An id outside the row makes at() throw rather than frame a wrong button.
void UIShopSubCategoryPanel::HighlightKartItemId(int id, bool animated) {
    selectionHighlight->SwitchTo(*kartItems.at(id), animated);
}

void UIShopSubCategoryPanel::HighlightCustomizeItemId(int id, bool animated) {
    selectionHighlight->SwitchTo(*customizeItems.at(id), animated);
}

void UIShopSubCategoryPanel::SetStateCosmeticsDecalsButton(bool state) {
    GameObject& decalsButton = customizeItems[static_cast<std::size_t>(CosmeticType::KartDecals)]->GetGameObject();
    // Without a change there is no layout to redo, so repeated calls cost little and leave the
    // highlight undisturbed.
    if (decalsButton.activeSelf() == state) return;
    decalsButton.SetActive(state);
    customizeBtns->Reposition();

    // The hidden category cannot stay selected, so the choice falls back to helmets. This must
    // come before the highlight is placed, or the frame would go to the hidden button.
    if (!state && shop->cosmeticCategoryId() == CosmeticType::KartDecals) {
        shop->SetCosmeticCategoryId(static_cast<int>(CosmeticType::Helmet));
        shop->Refresh();
        shop->RefreshCameraView(true);
    }
    // The frame is shared with the generations' buttons, which have not moved.
    if (shop->state == MenuType::Customize) RefreshHighlight(shop->state, shop->selectedKartGeneration);
}

void UIShopSubCategoryPanel::OnKartBtn(int id) {
    // A negative id selects the first generation: -1 becomes 0.
    id = std::max(id, 0);
    shop->selectedKartGeneration = static_cast<KartData::KartGenType>(id);
    HighlightKartItemId(id, true);
    // A button left expanded would buy for the new kart at a single tap.
    shop->selectionPanel->ResetUpgradeBtns();
    shop->Refresh();
}

void UIShopSubCategoryPanel::OnCustomizeBtn(int id) {
    // The category is set first because the refresh and the camera both follow the shop's
    // selection.
    shop->SetCosmeticCategoryId(id);
    shop->Refresh();
    shop->RefreshCameraView(true);
    HighlightCustomizeItemId(id, true);
}
