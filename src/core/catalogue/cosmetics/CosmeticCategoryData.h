#pragma once

#include "core/catalogue/ItemsOnSaleData.h"
#include "core/catalogue/cosmetics/CosmeticData.h"

namespace Game_Data {

/// The cosmetics of one type, and their rotation of daily specials.
struct CosmeticCategoryData : ItemsOnSaleData<CosmeticData> {
    void Declare(Fields& fields);
    /// Tells each cosmetic its type and starts the rotation.
    void Prepare(CosmeticData::CosmeticType type);

    Items items;
};

}  // namespace Game_Data

using Game_Data::CosmeticCategoryData;
