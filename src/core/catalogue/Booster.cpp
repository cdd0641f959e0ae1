/*
 * Handles buying, switching and using a booster. The stock is counted on the booster itself, while
 * the list of boosters switched on belongs to the local profile. Toggle goes through Activate and
 * Deactivate, which change that list only when CanBeSwitched agrees.
 */
#include "core/catalogue/Booster.h"

#include "core/profile/PlayerSettings.h"
#include "core/save/GameSaver.h"
#include "core/util/ListExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/render/resources/Texture.h"

namespace Game_Data {

void Booster::Declare(Fields& fields) {
    fields.Add("displayName", displayName);
    fields.Add("type", type);
    fields.Add("style", style);
    fields.Add("iconSprite", iconSprite);
    fields.Add("amountPerPurchase", amountPerPurchase);
    fields.Add("currency", currency);
    fields.Add("price", price);
    fields.Add("description", description);
    fields.Add("engineHPIncrease", engineHPIncrease);
    fields.Add("tyreGripIncrease", tyreGripIncrease);
    fields.Add("tyreGripIncreaseLong", tyreGripIncreaseLong);
    fields.Add("buySound", buySound);
}

bool Booster::isActive() const {
    if (style == Style::immediateUse) return true;
    const PlayerSettings* profile = PlayerSettings::Local();
    // Unlike shared_from_this, this gives null instead of throwing when no shared_ptr owns the
    // booster.
    return profile && ListExtensions::Contains(profile->boosters, weak_from_this().lock());
}

bool Booster::Buy() const {
    PlayerSettings* profile = PlayerSettings::Local();
    if (!profile || !profile->TrySpend(price, currency)) return false;
    AudioController::Play(buySound);
    return true;
}

bool Booster::Use() {
    // Using the last one does not take the booster off the profile's list, so the stock is tested
    // too: with a quantity of 1, the first call leaves 0 and the second returns false.
    if (!isAvailable() || !isActive()) return false;
    --quantity;
    GameSaver::SoftSave();
    return true;
}

void Booster::Activate() {
    // CanBeSwitched also makes sure that there is a profile, and the second test keeps duplicates
    // out of its list.
    if (CanBeSwitched() && !isActive()) PlayerSettings::Local()->boosters.push_back(shared_from_this());
}

void Booster::Deactivate() {
    if (CanBeSwitched()) std::erase(PlayerSettings::Local()->boosters, shared_from_this());
}

void Booster::Toggle() {
    if (isActive())
        Deactivate();
    else
        Activate();
}

bool Booster::CanBeSwitched() const {
    return style == Style::racePassive && isAvailable() && PlayerSettings::Local();
}

std::span<const std::string_view> DisplayNames(Booster::Type) {
    // Follows the order of Booster::Type, so newTires, at position 1, matches "TIRE BOOSTER".
    static constexpr std::string_view names[] = {"ENGINE BOOSTER", "TIRE BOOSTER", "Skip Round"};
    return names;
}

}  // namespace Game_Data
