/*
 * Shows a photo or a helmet by swapping the alpha of two widgets: the method that finds a picture
 * makes its own widget opaque and the other transparent, and one that finds none returns before
 * touching either.
 */
#include "menus/friends/PortraitPicture.h"

#include "core/catalogue/cosmetics/CosmeticData.h"
#include "core/catalogue/drivers/DriverData.h"
#include "core/profile/PlayerSettings.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Sprite.h"

void PortraitPicture::Declare(Fields& fields) {
    fields.Require("portraitTex", portraitTex);
    fields.Require("portraitSprite", portraitSprite);
}

void PortraitPicture::ShowPhoto(std::shared_ptr<const Texture> texture) const {
    if (!texture) return;
    portraitTex->image = std::move(texture);
    portraitTex->SetAlpha(1.0f);
    portraitSprite->SetAlpha(0.0f);
}

void PortraitPicture::ShowLocalHelmet() const {
    const auto driver = PlayerSettings::Local()->Driver();
    const auto worn = driver ? driver->SelectedHelmet() : nullptr;
    if (!worn) return;
    // A helmet without an icon leaves the sprite's earlier image, yet still replaces the photo.
    if (worn->iconSprite) portraitSprite->image = worn->iconSprite;
    portraitTex->SetAlpha(0.0f);
    portraitSprite->SetAlpha(1.0f);
}
