/*
 * Loads a cosmetic's fields and routes wearing it to a kart or a driver according to its type. The
 * type is not read here: `CosmeticCategoryData::Prepare` sets it, and until then every cosmetic
 * counts as a helmet and so goes to the driver.
 */
#include "core/catalogue/cosmetics/CosmeticData.h"

#include "core/catalogue/GameData.h"
#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "engine/render/resources/Texture.h"

namespace Game_Data {
namespace {

/// All five categories go by this one key in saves.
constexpr const char* CATEGORY_SAVE_KEY = "f82625fd-e8a9-4a7a-8627-3ef30d92c886:";

}  // namespace

void CosmeticData::Declare(Fields& fields) {
    ShopItem::Declare(fields);
    fields.Add("paintShopTextureIndex", paintShopTextureIndex);
    fields.Add("textureName", textureName);
    fields.Add("iconSprite", iconSprite);
    fields.Add("prefabName", prefabName);
    fields.Add("flavourText", flavourText);
}

bool CosmeticData::IsActive(const DriverData& selectedDriver, const KartData& selectedKart) const {
    return DressesKart() ? selectedKart.IsCosmeticApplied(*this) : selectedDriver.IsCosmeticApplied(*this);
}

void CosmeticData::Activate(DriverData& selectedDriver, KartData& selectedKart) const {
    if (DressesKart())
        selectedKart.ApplyCosmetic(*this);
    else
        selectedDriver.ApplyCosmetic(*this);
    GameSaver::SoftSave();
}

bool CosmeticData::DressesKart() const {
    return cosmeticType == CosmeticType::ChassisColor || cosmeticType == CosmeticType::KartDecals;
}

// Equality goes by save key, so a clone of a catalogue cosmetic gets the same key as its source.
// The type is no part of the key, so two cosmetics of different categories must not share a save
// key, or owning one would mean owning both.
std::string CosmeticData::MakeKey() const {
    const bool inCatalogue =
        std::ranges::any_of(GameData::GetAllCosmetics(), [this](const auto& other) { return *other == *this; });
    return std::string("cosmetic:") + (inCatalogue ? CATEGORY_SAVE_KEY : "") + saveKey;
}

// The parameter only picks the overload. Names stand in `CosmeticType` order: `KartDecals`, 3,
// reads "Racing Team".
std::span<const std::string_view> DisplayNames(CosmeticData::CosmeticType) {
    static constexpr std::string_view names[] = {"Racing Helmet", "Racing Suit", "Racing Chassis", "Racing Team",
                                                 "Headwear"};
    return names;
}

}  // namespace Game_Data
