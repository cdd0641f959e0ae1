#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/catalogue/cosmetics/CosmeticData.h"

namespace Game_Data {

/// What karts and drivers share: a shop item that wears at most one cosmetic of each type.
class DressedItem : public ShopItem {
public:
    /// Takes the place of the applied cosmetic of the same type.
    void ApplyCosmetic(const CosmeticData& cosmetic);
    [[nodiscard]] bool IsCosmeticApplied(const CosmeticData& cosmetic) const;

    /// The save keys joined by "~", as the profile stores them and online opponents receive them.
    [[nodiscard]] std::string GetSerialisedAppliedCosmetics() const;
    /// Ignores case and surrounding blanks, and skips what the catalogue does not have.
    void ApplySerialisedCosmetics(std::string_view serialised, bool clearExisting);

    std::vector<std::shared_ptr<const CosmeticData>> appliedCosmetics;  ///< in the order they were applied

protected:
    /// The applied cosmetic of that type, else the catalogue's of that name, else null.
    [[nodiscard]] std::shared_ptr<const CosmeticData> Selected(CosmeticData::CosmeticType type,
                                                               const std::string& defaultName) const;
};

}  // namespace Game_Data
