#pragma once

#include "menus/shop/ShopFwd.h"
#include "menus/shop/ShopManager.h"

/// The headings over the item on display, and the bar under it that chooses a kart generation or a cosmetic category.
/// On the on-sale tab the bar gives way to the kart's sales patter and its countdown.
class UIShopSubCategoryPanel : public UIsingletonAccess {
public:
    void Declare(Fields& fields) override;

    void Init();
    void Refresh(ShopManager::MenuType mode);
    void RefreshHighlight(ShopManager::MenuType mode, KartData::KartGenType kartGen);
    void HighlightKartItemId(int id, bool animated);
    void HighlightCustomizeItemId(int id, bool animated);
    /// Hiding it while decals are selected turns the shop to helmets.
    void SetStateCosmeticsDecalsButton(bool state);

    void OnKartBtn(int id);
    void OnCustomizeBtn(int id);

private:
    void Update() override { RefreshCountdown(); }
    void RefreshHeadings(ShopManager::MenuType mode);
    void RefreshCountdown();

    Handle<ShopMenu> shop;
    Handle<Label> subheadingLabel;
    Handle<Label> kartGenHeadingLabel;
    Handle<Grid> kartBtns;
    Handle<Grid> customizeBtns;
    Handle<UIOnSaleTimerText> onSaleTimerText;
    Handle<UIOnSaleBanner> onSaleBanner;
    Handle<UIPlayerHelmet> helmetsBtnController;
    Handle<UIShopBtmBtnHighlight> selectionHighlight;
    std::array<Handle<UIShopMenuSubCategoryItem>, 3> kartItems;       ///< by generation
    std::array<Handle<UIShopMenuSubCategoryItem>, 5> customizeItems;  ///< by cosmetic type

    std::shared_ptr<const ShopItem> displayedItem;
    bool onSaleTimerActive = false;
};
