#include "core/catalogue/cosmetics/CosmeticsData.h"

namespace Game_Data {

void CosmeticsData::Prepare() {
    for (size_t type = 0; type < cosmeticsCategories.size(); ++type)
        cosmeticsCategories[type].Prepare(static_cast<CosmeticData::CosmeticType>(type));
}

void CosmeticsData::RefreshItemsOnSale() {
    for (CosmeticCategoryData& category : cosmeticsCategories) category.RefreshItemsOnSale();
}

}  // namespace Game_Data
