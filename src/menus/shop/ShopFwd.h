/*
 * Forward declarations of the shop's classes, for code that only names them and needs no full
 * definition.
 */
#pragma once

class ShopMenu;
class ShopPreview;
class SpinCarNGUI;
class UIOnSaleBanner;
class UIOnSaleTimerText;
class UIpipController;
class UIShopBtmBtnHighlight;
class UIShopButton;
class UIshopCamController;
class UIshopDriverOptions;
class UIShopMenuCategoryItem;
class UIShopMenuSubCategoryItem;
class UIShopSelectionPanel;
class UIShopSubCategoryPanel;
class UIupgradeBtnController;
