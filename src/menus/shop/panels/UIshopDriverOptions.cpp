/*
 * Switches a driver's cycling arrows on or off together, so that none is left behind alone.
 */
#include "menus/shop/panels/UIshopDriverOptions.h"

#include "engine/assets/Fields.h"

void UIshopDriverOptions::Declare(Fields& fields) {
    fields.Require("cycleOptionsButtons", cycleOptionsButtons);
}

void UIshopDriverOptions::SetCycleOptionsButtonsVisible(bool visible) {
    for (const auto& arrow : cycleOptionsButtons) arrow->SetActive(visible);
}
