/*
 * Puts the icon of a driver's selected helmet on a sprite.
 */
#include "ui/overlay/UIPlayerHelmet.h"

#include "core/catalogue/cosmetics/CosmeticData.h"
#include "core/catalogue/drivers/DriverData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Sprite.h"

void UIPlayerHelmet::Declare(Fields& fields) {
    fields.Require("helmetSprite", helmetSprite);
}

void UIPlayerHelmet::Refresh(const std::shared_ptr<DriverData>& driver) {
    // Null without a driver, so the test below covers a missing driver and a missing helmet alike.
    const auto helmet = driver ? driver->SelectedHelmet() : nullptr;
    if (helmet && helmet->iconSprite) helmetSprite->image = helmet->iconSprite;
}
