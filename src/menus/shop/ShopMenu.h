#pragma once

#include "engine/tween/Tween.h"
#include "menus/shop/ShopFwd.h"
#include "menus/shop/ShopManager.h"

/// The shop's screen. It keeps its panels, the garage and the garage's camera in step with the item on display.
class ShopMenu : public ShopManager {
public:
    void Declare(Fields& fields) override;

    void Init() override;
    /// On the tab that it was left on.
    void Open() override;
    /// For a caller who may be earlier than the garage, which comes with the menus' scene.
    void OpenAfterPreviewLoaded(MenuType newMode);
    void Close(bool playTransition) override;
    void Close() { Close(true); }

    /// Puts the player's own driver and kart on display. A tab with nothing in it gives way to the karts.
    void ChangeStateTo(MenuType pState, bool animated);
    void Refresh();
    void RefreshCameraView(bool animated) const;
    /// The garage is given copies to dress, so trying something on changes no record.
    void RefreshModels() const;

    /// Buys and equips the item on display; does nothing at all if the player cannot afford it.
    void BuySelection();
    void SetupForTutorial() const;

    /// On to the mode menu, as it was left.
    void OnNextButton() override;
    void OnBackButton();

    Callback onClose;  ///< the opener's way back, used once by the back button; without one, the mode menu opens
    Handle<UIShopSelectionPanel> selectionPanel;

private:
    [[nodiscard]] Handle<ShopPreview> shopPreview() const;
    [[nodiscard]] Handle<SpinCarNGUI> spinController() const;

    Routine OpenWhenPreviewExists(MenuType newMode);
    void TurnTableBack();
    void SetSpinning(bool held) const;
    void ClearNextAndBack() const;
    void OnOnSaleBtn();
    void OnTestOnSaleWeightingBtn() const;

    Handle<UIShopSubCategoryPanel> subCategoriesPanel;
    Handle<UIShopBtmBtnHighlight> selectionHighlight;
    std::array<Handle<UIShopMenuCategoryItem>, 4> categoryItems;  ///< by tab
    Handle<Button> onSaleBtn;
    Handle<GameObject> blackOutOverlay;
    Handle<GameObject> testOnSaleWeightingBtn;  ///< optional

    bool allowSpinableKart = false;
    Tween turningBack;
};
