/*
 * Keeps the button's two badges current by working them out again whenever the button is shown.
 */
#include "menus/shop/UIShopButton.h"

#include "core/catalogue/GameData.h"
#include "engine/assets/Fields.h"
#include "menus/shop/ShopManager.h"

void UIShopButton::Declare(Fields& fields) {
    fields.Require("upgradeAvailable", upgradeAvailable);
    fields.Require("onSaleKarts", onSaleKarts);
}

void UIShopButton::SetActive(bool state) {
    if (state) Refresh();
    gameObject().SetActive(state);
}

void UIShopButton::Refresh() {
    upgradeAvailable->SetActive(ShopManager::UpgradesAvailable());
    // With no karts on sale, all_of is true and the badge stays off.
    onSaleKarts->SetActive(!std::ranges::all_of(GameData::kartsOnSale(), &ShopItem::viewedByPlayer));
}
