/*
 * Handles price, unlocking, ownership and timed discounts for shop items. Ownership is a key in
 * the local profile's purchasedItemKeys, while the discount and its expiry time live on the item.
 * Buy pays first, then ends the sale, and reaches Grant through SetPurchased to store the key and
 * save. Without a local profile an item counts as purchased and available, but Buy fails.
 */
#include "core/catalogue/ShopItem.h"

#include "core/catalogue/GameData.h"
#include "core/profile/PlayerSettings.h"
#include "core/rounds/RoundDatabase.h"
#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace Game_Data {
namespace {

constexpr std::int64_t TICKS_PER_MINUTE = 60 * Time::TICKS_PER_SECOND;

}  // namespace

void ShopItem::RarityValues::Declare(Fields& fields) {
    fields.Add("common", common);
    fields.Add("uncommon", uncommon);
    fields.Add("rare", rare);
    fields.Add("epic", epic);
    fields.Add("legendary", legendary);
}

void ShopItem::Declare(Fields& fields) {
    fields.Add("name", name);
    fields.Add("saveKey", saveKey);
    fields.Add("displayName", displayName);
    fields.Add("currency", currency);
    fields.Add("cost", cost);
    fields.Add("roundRequired", roundRequired);
    fields.Add("mode", mode);
    fields.Add("dailySpecialBehaviour", dailySpecialBehaviour);
    fields.Add("rarity", rarity);
}

int ShopItem::randomSelectionWeighting() const {
    // Zero for every rarity until GameData::Init has filled the table.
    return GameData::rarityWeightingValues[static_cast<size_t>(rarity)];
}

const std::string& ShopItem::Key() const {
    // A key is made once and then kept, so later changes to the fields it was made from have no
    // effect; an empty one is made again on the next call.
    if (cachedKey.empty()) cachedKey = MakeKey();
    return cachedKey;
}

bool ShopItem::Buy() {
    PlayerSettings* profile = PlayerSettings::Local();
    if (!profile || !profile->TrySpend(GetCost(), currency)) return false;
    ForceExpireOnSale();
    SetPurchased(true);
    return true;
}

bool ShopItem::Purchased() const {
    if (Key().empty()) Log::Warning("key return null or empty in purchase.get()");
    const PlayerSettings* profile = PlayerSettings::Local();
    return !profile || ListExtensions::Contains(profile->purchasedItemKeys, Key());
}

void ShopItem::SetPurchased(bool purchased) const {
    // Ownership cannot be withdrawn here: false is ignored.
    if (!purchased) return;
    if (Purchased()) Log::Warning("ignoring purchase-request since item is already purchased! ( {})", Key());
    Grant();
}

void ShopItem::Grant() const {
    // Keeps a key from being added twice, and also covers a missing profile, for which Purchased()
    // is true; the pointer below is therefore not null.
    if (Purchased()) return;
    PlayerSettings::Local()->purchasedItemKeys.push_back(Key());
    GameSaver::SoftSave();
}

bool ShopItem::Available() const {
    if (!PlayerSettings::Local()) return true;
    const auto highest = RoundDatabase::Instance()->GetHighestAvailableRound();
    return highest && highest->roundNumber() >= roundRequired;
}

int ShopItem::GetCost() const {
    if (percentOff == 0) return cost;
    const auto fullPrice = static_cast<float>(cost);
    const float discount = fullPrice * (static_cast<float>(percentOff) / 100.0f);
    // A cost of 99 at 25 percent off gives a discount of 24.75, leaving 74.25, which rounds to 74.
    return Math::RoundToInt(fullPrice - discount);
}

bool ShopItem::DisplayedLikeNormal() const {
    return mode == Mode::Normal ||
           (mode == Mode::DailySpecial && dailySpecialBehaviour == DailySpecialBehaviour::ActLikeNormalWhenNotOnSale);
}

bool ShopItem::IsBlackout() const {
    // Purchased() is true without a profile, so the test before the last one keeps Local() from
    // being used when it is null.
    return mode == Mode::DailySpecial && dailySpecialBehaviour == DailySpecialBehaviour::BlackoutWhenNotOnSale &&
           !Purchased() && !PlayerSettings::Local()->tutorialActive;
}

void ShopItem::PutOnSale(int minMinutes, int maxMinutes) {
    // Sets only the expiry time and leaves percentOff alone. The product is computed in 64 bits
    // because TICKS_PER_MINUTE is a 64-bit value.
    onSaleExpireTime = Time::utcNowTicks() + GlobalRandom::Range(minMinutes, maxMinutes) * TICKS_PER_MINUTE;
}

void ShopItem::ForceExpireOnSale() {
    // A full minute in the past makes the next RemoveFromSaleIfExpired clear percentOff; until
    // that call GetCost still applies the discount.
    onSaleExpireTime = Time::utcNowTicks() - TICKS_PER_MINUTE;
}

bool ShopItem::RemoveFromSaleIfExpired() {
    // At the exact tick of expiry the item is still on sale.
    if (Time::utcNowTicks() <= onSaleExpireTime) return false;
    percentOff = 0;
    return true;
}

std::int64_t ShopItem::GetOnSaleTimeRemaining() const {
    return std::max<std::int64_t>(onSaleExpireTime - Time::utcNowTicks(), 0);
}

}  // namespace Game_Data
