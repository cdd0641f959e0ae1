/*
 * Reads a category's sale settings and cosmetics, then gives each cosmetic the category's type
 * before the list reaches the rotation.
 */
#include "core/catalogue/cosmetics/CosmeticCategoryData.h"

#include "engine/assets/Fields.h"

namespace Game_Data {

void CosmeticCategoryData::Declare(Fields& fields) {
    fields.Add("onSaleSettings", onSaleSettings);
    fields.Add("items", items);
}

void CosmeticCategoryData::Prepare(CosmeticData::CosmeticType type) {
    for (const auto& cosmetic : items) cosmetic->cosmeticType = type;
    Init(items);
}

}  // namespace Game_Data
