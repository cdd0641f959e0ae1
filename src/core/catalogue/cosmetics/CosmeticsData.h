#pragma once

#include "core/catalogue/cosmetics/CosmeticCategoryData.h"

namespace Game_Data {

/// Every cosmetic, by category.
struct CosmeticsData {
    /// Tells each cosmetic its type and starts each category's rotation.
    void Prepare();
    void RefreshItemsOnSale();

    std::vector<CosmeticCategoryData> cosmeticsCategories;  ///< by `CosmeticData::CosmeticType`
};

}  // namespace Game_Data

using Game_Data::CosmeticsData;
