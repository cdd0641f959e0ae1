/*
 * Flattens the generations' karts into one shared list and draws their specials with the player's
 * furthest round in mind.
 */
#include "core/catalogue/karts/KartsData.h"

#include "core/rounds/RoundDatabase.h"
#include "engine/assets/Fields.h"

namespace Game_Data {

void KartsData::Declare(Fields& fields) {
    fields.Add("onSaleSettings", onSaleSettings);
    fields.Add("kartGenerations", kartGenerations);
}

void KartsData::Prepare() {
    // The list is static, so without this a second load would list the karts twice.
    allKarts.clear();
    for (size_t generation = 0; generation < kartGenerations.size(); ++generation) {
        for (const auto& kart : kartGenerations[generation].items) {
            kart->generation = static_cast<KartData::KartGenType>(generation);
            allKarts.push_back(kart);
        }
    }
    Init(allKarts);
}

void KartsData::RefreshItemsOnSale() {
    const auto round = RoundDatabase::Instance()->GetHighestAvailableRound();
    // Filters a copy, so `allKarts` stays whole. With no round the copy ends up empty, since no
    // kart is relevant to null.
    Items relevant = allKarts;
    std::erase_if(relevant, [&](const auto& kart) { return !kart->IsRelevantToRound(round.get()); });
    ItemsOnSaleData::RefreshItemsOnSale(relevant);
}

}  // namespace Game_Data
