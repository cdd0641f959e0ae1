/*
 * Loads the catalogue into one static instance and finds its records by enum value, name or save
 * key. Init has to run before the lookups: it loads the asset, publishes the rarity weights,
 * prepares the lists with their sales, and finally checks that what is addressed by position
 * exists. Karts, drivers and cosmetics each run their own sales, and the functions here pass
 * refreshes and saved rotations on to them.
 */
#include "core/catalogue/GameData.h"

#include "engine/assets/Fields.h"
#include "engine/base/Text.h"

namespace {

// The first two are minimums, so more generations or categories are accepted; the number of
// upgrades per kart must match exactly.
constexpr size_t GENERATION_COUNT = 3;
constexpr size_t COSMETIC_CATEGORY_COUNT = 5;
constexpr size_t UPGRADES_PER_KART = 3;

void Require(bool condition, std::string_view need) {
    if (!condition) throw ContentError(fmt::format("{}.json: the game needs {}", GameData::ResourcePath, need));
}

std::string Normalised(std::string_view saveKey) {
    return Text::ToLower(Text::Trim(saveKey));
}

}  // namespace

GameData GameData::instance;

void GameData::Init() {
    instance = Assets::Require<GameData>(ResourcePath);
    // ShopItem::randomSelectionWeighting reads this table, so it is filled before the sales are
    // prepared.
    rarityWeightingValues = instance.rarityWeighting.GetValues();
    InitItemsOnSale();
    instance.RequireAddressedItems();
}

void GameData::InitItemsOnSale() {
    instance.kartsData.Prepare();
    instance.driversData.Prepare();
    instance.cosmeticsData.Prepare();
}

void GameData::Declare(Fields& fields) {
    fields.Add("rarityWeighting", rarityWeighting);
    fields.Add("kartsData", kartsData);
    fields.Add("driversData", driversData);
    fields.Add("cosmeticsCategories", cosmeticsData.cosmeticsCategories);
    fields.Add("boosters", boostersData.items);
}

void GameData::RequireAddressedItems() const {
    const auto hasItems = [](const auto& list) { return !list.items.empty(); };
    // The second test runs over the whole list, so a fourth generation is allowed but must hold a
    // kart too.
    Require(kartGenerations().size() >= GENERATION_COUNT && std::ranges::all_of(kartGenerations(), hasItems),
            "three generations, each with a kart");
    Require(cosmetics().size() >= COSMETIC_CATEGORY_COUNT && std::ranges::all_of(cosmetics(), hasItems),
            "five cosmetic categories, each with a cosmetic");
    Require(hasItems(driversData), "a driver");
    for (const auto& kart : karts())
        Require(kart->upgrades.size() == UPGRADES_PER_KART, "the upgrades Engine, Tires and Chassis on " + kart->name);
    for (const auto& driver : drivers()) Require(!driver->upgrades.empty(), "a fitness upgrade on " + driver->name);
}

const KartsData::Items& GameData::KartsOf(KartData::KartGenType generation) {
    // The enum's value is the position in the list. RequireAddressedItems guarantees the first
    // three; at() throws std::out_of_range for a position beyond the list.
    return kartGenerations().at(static_cast<size_t>(generation)).items;
}

const CosmeticCategoryData::Items& GameData::CosmeticsOf(CosmeticData::CosmeticType type) {
    return cosmetics().at(static_cast<size_t>(type)).items;
}

CosmeticCategoryData::Items GameData::GetAllCosmetics() {
    // The list is new but its pointers are shared: reordering it leaves the catalogue alone, while
    // changing a record changes it for everyone.
    CosmeticCategoryData::Items all;
    for (const auto& category : cosmetics()) all.insert(all.end(), category.items.begin(), category.items.end());
    return all;
}

std::shared_ptr<CosmeticData> GameData::FindCosmetic(CosmeticData::CosmeticType type, std::string_view name) {
    if (name.empty()) return nullptr;
    return ListExtensions::FindFirst(CosmeticsOf(type), [&](const auto& cosmetic) { return cosmetic.name == name; });
}

CosmeticCategoryData::Items GameData::GetCosmeticsFromSerialised(std::string_view serialised) {
    CosmeticCategoryData::Items named;
    if (serialised.empty()) return named;

    const auto all = GetAllCosmetics();
    for (const std::string& part : Text::Split(serialised, '~')) {
        const std::string wanted = Normalised(part);
        // Both sides are normalised, so " Flames~SPARKS" finds the save keys "flames" and
        // "Sparks". The result follows the order of the string, and a key given twice is returned
        // twice.
        const auto matches = [&](const CosmeticData& cosmetic) { return Normalised(cosmetic.saveKey) == wanted; };
        if (auto cosmetic = ListExtensions::FindFirst(all, matches)) named.push_back(std::move(cosmetic));
    }
    return named;
}

void GameData::RefreshItemsOnSale() {
    instance.kartsData.RefreshItemsOnSale();
    instance.driversData.RefreshItemsOnSale();
    instance.cosmeticsData.RefreshItemsOnSale();
}

void GameData::LoadOnSaleKartsFromSave(const KartsData::Items& saved) {
    instance.kartsData.LoadOnSaleItemsFromSave(saved);
}

void GameData::LoadOnSaleDriversFromSave(const DriversData::Items& saved) {
    instance.driversData.LoadOnSaleItemsFromSave(saved);
}
