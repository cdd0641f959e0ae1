/*
 * Fills a fixed row of icons from the local player's boosters and hides the whole row in
 * multiplayer.
 */
#include "menus/boosters/UIBoosterMiniIcons.h"

#include "core/catalogue/Booster.h"
#include "core/profile/PlayerSettings.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Sprite.h"
#include "race/RaceManager.h"

void UIBoosterMiniIcons::Declare(Fields& fields) {
    fields.Require("iconSprites", iconSprites);
}

void UIBoosterMiniIcons::Refresh() {
    const auto& boosters = PlayerSettings::Local()->boosters;
    for (std::size_t i = 0; i < iconSprites.size(); ++i) {
        const bool used = i < boosters.size();
        // Spare icons turn transparent but stay active: with one booster and two sprites, the
        // second gets alpha 0.
        iconSprites[i]->SetAlpha(used ? 1.0f : 0.0f);
        if (used) iconSprites[i]->image = boosters[i]->iconSprite;
    }
    gameObject().SetActive(!RaceManager::Instance().IsMultiplayer);
}
