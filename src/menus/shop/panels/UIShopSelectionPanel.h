#pragma once

#include <array>

#include "core/catalogue/CurrencyType.h"
#include "engine/math/Color.h"
#include "menus/shop/ShopFwd.h"
#include "ui/UIsingletonAccess.h"

/// The panel of the item on display: its price or its state, and under that its upgrades and a driver's options.
class UIShopSelectionPanel : public UIsingletonAccess {
public:
    enum class Mode { UnavailableBecauseRoundTooLow, Active, Purchased, Available, Blackout };

    /// The upgrade rows are a kart's three, in its own order, and then this one.
    static constexpr std::size_t FITNESS_ROW = 3;
    static constexpr int RaceNumberMin = 0;
    static constexpr int RaceNumberMax = 99;

    void Declare(Fields& fields) override;

    void Init();
    void Open();
    void Refresh();
    /// Shows the button with a price of nothing.
    void SetupForTutorial();

    /// With nothing on display, `Blackout`.
    [[nodiscard]] Mode mode() const;
    [[nodiscard]] CurrencyType currency() const;
    [[nodiscard]] std::string GetUnavailableBtnTxt() const;
    [[nodiscard]] bool MiniTimerEnabled() const;

    /// Equips what is owned and buys what is for sale.
    void OnChooseItemBtn();
    /// The first tap shows the next pip's price, and each further one buys a pip.
    void OnUpgradeBtn(std::size_t row);
    void ResetUpgradeBtns() { CollapseAll(false); }

private:
    void Update() override { RefreshCountdown(); }
    void DeclareHandlers(Fields& fields);

    void RefreshButton();
    void UpdateButton(std::string_view text, Color btnColor, bool isPrice, int percentOff);
    void RefreshCountdown();
    void RefreshDriverMenu();
    void RefreshRaceNum();
    void RefreshNationality();
    void RefreshKartMenu();
    void RefreshRow(std::size_t row, int totalPips);

    void Browse(int step);
    void StepNationality(int step);
    void StepRaceNum(int step);

    [[nodiscard]] Upgrade& UpgradeOf(std::size_t row) const;
    void ExpandBtn(std::size_t row);
    void Collapse(std::size_t row, bool animated);
    void CollapseAll(bool animated);
    void GlowNextPip(std::size_t upgradeId);
    void BuyUpgrade(std::size_t row);

    Handle<ShopMenu> shop;
    Handle<Label> headingLabel, itemNumLabel;
    Handle<Button> button;
    Handle<Label> buttonLabel;
    Handle<Sprite> currencyIcon, greenTick;
    Handle<GameObject> blackoutNote;  ///< in the button's place, for a special that is not on sale
    Color defaultBtnColor, licenseBtnColor, defaultTextColor;

    Handle<GameObject> specialOfferTag;
    Handle<Label> percentOffLabel, freeLabel, specialOfferLabel;
    Handle<UIOnSaleTimerText> onSaleTimerText;
    Handle<UIOnSaleBanner> flavourText;

    Handle<GameObject> kartSubmenu;
    Handle<UIshopDriverOptions> driverSubmenu;
    Handle<Label> nationalityLabel, racingNumLabel;
    Handle<GameObject> driverFitnessHelpPopup;
    std::array<Handle<UIpipController>, FITNESS_ROW + 1> pipGroups;
    std::array<Handle<UIupgradeBtnController>, FITNESS_ROW + 1> upgradeBtns;

    std::shared_ptr<const ShopItem> displayedItem;
    bool onSaleTimerActive = false;
};
