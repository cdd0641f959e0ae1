/*
 * Keeps the cosmetics that an item wears and converts them to and from a string of save keys.
 * Loading a string goes through ApplyCosmetic as well, so the rule of one cosmetic per type holds
 * there too, and a later key replaces an earlier one of the same type.
 */
#include "core/catalogue/DressedItem.h"

#include "core/catalogue/GameData.h"
#include "engine/base/Text.h"

namespace Game_Data {

void DressedItem::ApplyCosmetic(const CosmeticData& cosmetic) {
    // Copied first: `cosmetic` may be the very one that is about to be taken off.
    const auto applied = cosmetic.Clone();
    std::erase_if(appliedCosmetics, [&](const auto& old) { return old->cosmeticType == applied->cosmeticType; });
    appliedCosmetics.push_back(applied);
}

bool DressedItem::IsCosmeticApplied(const CosmeticData& cosmetic) const {
    // Compares values and not pointers, because ApplyCosmetic stores clones.
    return std::ranges::any_of(appliedCosmetics, [&](const auto& applied) { return *applied == cosmetic; });
}

std::string DressedItem::GetSerialisedAppliedCosmetics() const {
    std::vector<std::string> saveKeys;
    for (const auto& applied : appliedCosmetics) saveKeys.push_back(applied->saveKey);
    return Text::Join(saveKeys, "~");
}

void DressedItem::ApplySerialisedCosmetics(std::string_view serialised, bool clearExisting) {
    if (clearExisting) appliedCosmetics.clear();
    for (const auto& cosmetic : GameData::GetCosmeticsFromSerialised(serialised)) ApplyCosmetic(*cosmetic);
}

std::shared_ptr<const CosmeticData> DressedItem::Selected(CosmeticData::CosmeticType type,
                                                          const std::string& defaultName) const {
    const auto applied =
        ListExtensions::FindFirst(appliedCosmetics, [&](const auto& item) { return item.cosmeticType == type; });
    // With nothing applied, an empty default name gives null.
    return applied ? applied : GameData::FindCosmetic(type, defaultName);
}

}  // namespace Game_Data
