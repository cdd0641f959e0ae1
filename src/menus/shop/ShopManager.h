#pragma once

#include "core/catalogue/cosmetics/CosmeticCategoryData.h"
#include "core/catalogue/drivers/DriverData.h"
#include "core/catalogue/karts/KartData.h"
#include "ui/UImenu.h"

/// What the shop has on display: its open tab, each tab's list, and the place in each list. The places last for the
/// whole run. The lists hold the catalogue's own records, and an empty list has nothing (null) on display.
class ShopManager : public UImenu {
public:
    enum class MenuType { Drivers, Karts, Customize, OnSale };

    [[nodiscard]] CosmeticData::CosmeticType cosmeticCategoryId() const { return cosmeticCategoryId_; }
    /// Clamped to the categories that exist. The category starts at its first item.
    void SetCosmeticCategoryId(int id);
    [[nodiscard]] const CosmeticCategoryData& SelectedCategory() const;

    /// The place in the open tab's list.
    [[nodiscard]] int currentItemId() const;
    /// One step beyond either end wraps to the other.
    void SetCurrentItemId(int id);
    [[nodiscard]] int totalItems() const;

    /// Those on sale come first, and silhouettes last.
    [[nodiscard]] static std::vector<std::shared_ptr<DriverData>> GetAvailableDrivers();
    [[nodiscard]] std::vector<std::shared_ptr<CosmeticData>> GetAvailableCosmetics() const;
    /// A kart on sale is listed on the on-sale tab alone.
    [[nodiscard]] std::vector<std::shared_ptr<KartData>> GetAvailableKarts() const;

    [[nodiscard]] std::shared_ptr<DriverData> DisplayedDriver() const;
    /// The kart then counts as seen by the player.
    [[nodiscard]] std::shared_ptr<KartData> DisplayedKart() const;
    [[nodiscard]] std::shared_ptr<CosmeticData> DisplayedCosmetic() const;
    /// Whichever of the three the open tab is about.
    [[nodiscard]] std::shared_ptr<ShopItem> DisplayedItem() const;
    [[nodiscard]] bool DisplayedItemIsOnSale() const;
    /// Whether it is shown as a silhouette, which no item on sale is.
    [[nodiscard]] bool DisplayedItemIsBlackedOut() const;
    [[nodiscard]] bool DisplayedItemIsEquipped() const;

    void SelectPlayerCurrentDriver();
    void SelectPlayerCurrentKart();
    /// Equips the item on display.
    void ActivateSelection() const;

    /// Whether the player's coins would buy the next pip of the equipped kart or driver.
    [[nodiscard]] static bool UpgradesAvailable() { return KartUpgradeAvailable() || DriverUpgradeAvailable(); }
    [[nodiscard]] static bool KartUpgradeAvailable();
    [[nodiscard]] static bool DriverUpgradeAvailable();

    MenuType state = MenuType::Karts;
    KartData::KartGenType selectedKartGeneration = KartData::KartGenType::Vintage;

protected:
    /// Follows an item of the open tab to its new place: owning one lifts it out of the silhouettes' end of the list.
    void KeepOnDisplay(const ShopItem& item);

private:
    template <class Shop>
    static auto& KartIdOf(Shop& shop) {
        switch (shop.selectedKartGeneration) {
            case KartData::KartGenType::Vintage: break;
            case KartData::KartGenType::Sprint: return shop.sprintKartId;
            case KartData::KartGenType::Super: return shop.superKartId;
        }
        return shop.vintageKartId;
    }
    /// The place kept for the generation on display.
    [[nodiscard]] int& kartId() { return KartIdOf(*this); }
    [[nodiscard]] int kartId() const { return KartIdOf(*this); }

    int driverId = 0;
    int cosmeticId = 0;
    int onSaleId = 0;
    // Places in the Karts list of each generation.
    int vintageKartId = 0;
    int sprintKartId = 0;
    int superKartId = 0;
    CosmeticData::CosmeticType cosmeticCategoryId_ = CosmeticData::CosmeticType::Helmet;
};
