#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/catalogue/ShopItem.h"

class Texture;

namespace Game_Data {

/// Something a driver or a kart wears. Two cosmetics are equal when their save keys are.
class CosmeticData final : public ShopItem {
public:
    /// Also the index of the category in the catalogue.
    enum class CosmeticType { Helmet, RacingSuit, ChassisColor, KartDecals, Headwear };

    void Declare(Fields& fields);

    /// Whether it is applied to whichever of the two its type dresses.
    [[nodiscard]] bool IsActive(const DriverData& selectedDriver, const KartData& selectedKart) const;
    /// Applies it to whichever of the two its type dresses, and saves.
    void Activate(DriverData& selectedDriver, KartData& selectedKart) const;
    [[nodiscard]] bool DressesKart() const;
    [[nodiscard]] std::shared_ptr<CosmeticData> Clone() const { return std::make_shared<CosmeticData>(*this); }

    bool operator==(const CosmeticData& other) const { return saveKey == other.saveKey; }

    CosmeticType cosmeticType = CosmeticType::Helmet;  ///< set from its category when the catalogue loads
    int paintShopTextureIndex = -1;                    ///< of a chassis colour or decals
    std::string textureName;
    std::shared_ptr<const Texture> iconSprite;
    std::string prefabName;                                              ///< the model of a helmet or headwear
    std::vector<std::string> flavourText = std::vector<std::string>(2);  ///< the lines of its sale banner

private:
    [[nodiscard]] std::string MakeKey() const override;
};

[[nodiscard]] std::span<const std::string_view> DisplayNames(CosmeticData::CosmeticType);

}  // namespace Game_Data
