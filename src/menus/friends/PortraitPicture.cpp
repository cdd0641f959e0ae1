#include "menus/friends/PortraitPicture.h"

#include "core/catalogue/cosmetics/CosmeticData.h"
#include "core/catalogue/drivers/DriverData.h"
#include "core/profile/PlayerSettings.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Sprite.h"

void PortraitPicture::Declare(Fields& fields) {
    fields.Require("photo", photo);
    fields.Require("helmet", helmet);
}

void PortraitPicture::ShowPhoto(std::shared_ptr<const Texture> texture) const {
    if (!texture) return;
    photo->image = std::move(texture);
    photo->SetAlpha(1.0f);
    helmet->SetAlpha(0.0f);
}

void PortraitPicture::ShowLocalHelmet() const {
    const auto driver = PlayerSettings::Local()->Driver();
    const auto worn = driver ? driver->SelectedHelmet() : nullptr;
    if (!worn) return;
    if (worn->iconSprite) helmet->image = worn->iconSprite;
    photo->SetAlpha(0.0f);
    helmet->SetAlpha(1.0f);
}
