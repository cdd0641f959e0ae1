/*
 * Swaps the texture of the pip's own sprite for its level and switches a separate sprite for the
 * glow.
 */
#include "menus/shop/upgrades/UIpip.h"

#include "engine/assets/Fields.h"
#include "engine/render/resources/Texture.h"
#include "engine/widgets/Sprite.h"

void UIpip::Declare(Fields& fields) {
    fields.Require("activeSprite", activeSprite);
    fields.Require("inactiveSprite", inactiveSprite);
    fields.Require("glowSprite", glowSprite);
    mySprite = GetComponent<Sprite>();
}

void UIpip::Show(std::shared_ptr<const Texture> look) {
    mySprite->image = std::move(look);
    // A pip hidden earlier still has an alpha of zero, so a new look must also make it opaque
    // again.
    mySprite->SetAlpha(1.0f);
}

// Only the alpha changes: the object stays active and keeps its place in the row.
void UIpip::Hide() {
    mySprite->SetAlpha(0.0f);
}

void UIpip::SetGlowing(bool glowing) {
    glowSprite->gameObject().SetActive(glowing);
}
