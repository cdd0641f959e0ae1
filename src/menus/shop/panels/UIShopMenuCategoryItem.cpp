/*
 * Binds the size of a tab's frame and its optional target.
 */
#include "menus/shop/panels/UIShopMenuCategoryItem.h"

#include "engine/assets/Fields.h"

void UIShopMenuCategoryItem::Declare(Fields& fields) {
    fields.Add("target", target);
    fields.Require("size", size);
}
