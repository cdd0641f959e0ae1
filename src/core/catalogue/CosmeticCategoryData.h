#pragma once

#include "core/catalogue/CosmeticData.h"
#include "core/catalogue/ItemsOnSaleData.h"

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
