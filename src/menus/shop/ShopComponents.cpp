/*
 * Registers the shop's component types with the component registry, in four groups: the menu
 * itself, its panels, the preview stage and the upgrade buttons. A component added to the shop
 * needs its header included here and its name in one of the lists.
 */
#include "menus/shop/ShopComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "menus/shop/ShopMenu.h"
#include "menus/shop/UIShopButton.h"
#include "menus/shop/panels/UIOnSaleBanner.h"
#include "menus/shop/panels/UIOnSaleTimerText.h"
#include "menus/shop/panels/UIShopBtmBtnHighlight.h"
#include "menus/shop/panels/UIShopHelpPopup.h"
#include "menus/shop/panels/UIShopMenuCategoryItem.h"
#include "menus/shop/panels/UIShopSelectionPanel.h"
#include "menus/shop/panels/UIShopSubCategoryPanel.h"
#include "menus/shop/panels/UIshopDriverOptions.h"
#include "menus/shop/stage/Follow.h"
#include "menus/shop/stage/ShopPreview.h"
#include "menus/shop/stage/SpinCarNGUI.h"
#include "menus/shop/stage/UIshopCamController.h"
#include "menus/shop/upgrades/UIpip.h"
#include "menus/shop/upgrades/UIpipController.h"
#include "menus/shop/upgrades/UIupgradeBtnController.h"

void RegisterShopComponents() {
    ComponentRegistry::Add<ShopMenu, UIShopButton, UIShopHelpPopup>();
    // UIShopMenuSubCategoryItem has no include under its own name; its declaration arrives through
    // one of the headers above, so removing one that looks unused can break this call.
    ComponentRegistry::Add<UIOnSaleBanner, UIOnSaleTimerText, UIShopBtmBtnHighlight, UIshopDriverOptions,
                           UIShopMenuCategoryItem, UIShopMenuSubCategoryItem, UIShopSelectionPanel,
                           UIShopSubCategoryPanel>();
    ComponentRegistry::Add<Follow, ShopPreview, SpinCarNGUI, UIshopCamController>();
    ComponentRegistry::Add<UIpip, UIpipController, UIupgradeBtnController>();
}
