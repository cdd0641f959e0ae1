#pragma once

#include "core/catalogue/BoostersData.h"
#include "core/catalogue/cosmetics/CosmeticsData.h"
#include "core/catalogue/drivers/DriversData.h"
#include "core/catalogue/karts/KartsData.h"

/// The catalogue of everything the player can own, loaded once at start-up. Everyone is handed the same records;
/// ownership lives in the profile, while pips, applied cosmetics, stock and sales live on the records.
class GameData {
public:
    static constexpr const char* ResourcePath = "GameData";

    /// By `ShopItem::Rarity`.
    static inline std::array<int, ShopItem::RARITY_COUNT> rarityWeightingValues{};

    /// Throws `ContentError` when the asset is missing, or lacks something that the game addresses by position.
    static void Init();
    void Declare(Fields& fields);

    /// By `KartData::KartGenType`.
    [[nodiscard]] static const std::vector<KartGenerationData>& kartGenerations() {
        return instance.kartsData.kartGenerations;
    }
    [[nodiscard]] static const KartsData::Items& karts() { return KartsData::allKarts; }
    [[nodiscard]] static const KartsData::Items& KartsOf(KartData::KartGenType generation);
    [[nodiscard]] static const DriversData::Items& drivers() { return instance.driversData.items; }
    /// By `CosmeticData::CosmeticType`.
    [[nodiscard]] static std::vector<CosmeticCategoryData>& cosmetics() {
        return instance.cosmeticsData.cosmeticsCategories;
    }
    [[nodiscard]] static const CosmeticCategoryData::Items& CosmeticsOf(CosmeticData::CosmeticType type);
    [[nodiscard]] static const std::vector<std::shared_ptr<Booster>>& boosters() { return instance.boostersData.items; }

    /// Category by category.
    [[nodiscard]] static CosmeticCategoryData::Items GetAllCosmetics();
    /// By its exact `name`; null for an empty or unknown one.
    [[nodiscard]] static std::shared_ptr<CosmeticData> FindCosmetic(CosmeticData::CosmeticType type,
                                                                    std::string_view name);
    /// The cosmetics named by save keys joined by "~", ignoring case and surrounding blanks. Unknown keys are skipped.
    [[nodiscard]] static CosmeticCategoryData::Items GetCosmeticsFromSerialised(std::string_view serialised);

    /// Ends expired sales and draws new ones: karts, then drivers, then each cosmetic category.
    static void RefreshItemsOnSale();
    [[nodiscard]] static KartsData::Items kartsOnSale() { return instance.kartsData.GetAllItemsOnSale(); }
    [[nodiscard]] static DriversData::Items driversOnSale() { return instance.driversData.GetAllItemsOnSale(); }
    /// An empty list leaves the rotation as it is.
    static void LoadOnSaleKartsFromSave(const KartsData::Items& saved);
    static void LoadOnSaleDriversFromSave(const DriversData::Items& saved);
    [[nodiscard]] static bool DisplayMiniTimerInShopForKarts() { return instance.kartsData.onSaleSettings.miniTimer; }
    [[nodiscard]] static bool DisplayMiniTimerInShopForDrivers() {
        return instance.driversData.onSaleSettings.miniTimer;
    }

private:
    static GameData instance;

    static void InitItemsOnSale();
    void RequireAddressedItems() const;

    KartsData kartsData;
    DriversData driversData;
    CosmeticsData cosmeticsData;
    BoostersData boostersData;
    ShopItem::RarityValues rarityWeighting;
};
