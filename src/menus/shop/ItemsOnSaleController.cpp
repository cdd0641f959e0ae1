/*
 * Keeps a limited list of items on sale. Refresh first drops the sales that are over, then fills
 * the free places in two draws, relevant items before fillers, both weighted by rarity. PutOnSale
 * starts the timer and picks the discount of what was drawn. The items are shared pointers, so
 * both are written to the same records that other holders of the item see.
 */
#include "menus/shop/ItemsOnSaleController.h"

#include "core/catalogue/ShopItem.h"
#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace Shop {
namespace {

using Items = ItemsOnSaleController::Items;
using ListExtensions::Contains;

constexpr std::int64_t TICKS_PER_MINUTE = 60 * Time::TICKS_PER_SECOND;

// Each pick is erased from the local pool, so it cannot be drawn twice. A pool of three with a
// count of five gives three items, and a count of zero or less gives none.
Items DrawByRarity(Items pool, int count) {
    Items drawn;
    for (; count > 0 && !pool.empty(); --count) {
        drawn.push_back(ListExtensions::WeightedRandomSelectItem(pool));
        std::erase(pool, drawn.back());
    }
    return drawn;
}

}  // namespace

void ItemsOnSaleController::Settings::Declare(Fields& fields) {
    fields.Add("maxItems", maxItems);
    fields.Add("maxRelevantItems", maxRelevantItems);
    fields.Add("timerMinMinutes", timerMinMinutes);
    fields.Add("timerMaxMinutes", timerMaxMinutes);
    fields.Add("miniTimer", miniTimer);
    fields.Add("percentOffs", percentOffs);
}

ItemsOnSaleController::ItemsOnSaleController(Settings settings, Items candidates)
    : settings(std::move(settings)), cachedUnfilteredItems(std::move(candidates)) {}

void ItemsOnSaleController::Refresh(const Items& relevantItems) {
    // A sale with more time to go than any sale is given was drawn while the clock was ahead of where it is now, or
    // on another device's clock. Left alone it could hold its place for years, and the specials would stop changing.
    const std::int64_t longestSale = std::max(settings.timerMinMinutes, settings.timerMaxMinutes) * TICKS_PER_MINUTE;
    // With limits of 60 and 180 minutes, a sale with 200 minutes left is ended and one with 170 is
    // kept.
    for (const auto& item : items) {
        if (item->GetOnSaleTimeRemaining() > longestSale) item->ForceExpireOnSale();
    }
    // This comes after the forced expiries so that they leave the list in the same pass and free
    // their places.
    std::erase_if(items, [](const auto& item) { return item->RemoveFromSaleIfExpired(); });
    if (FreePlaces() <= 0) return;

    const Items available = GetAvailableItems();
    if (available.empty()) {
        Log::Info("ItemsOnSale.GetNewOnSaleItems() aborted because there are no items available");
        return;
    }

    PutOnSale(SelectRelevantItemsToAdd(available, relevantItems));
    // The available items are gathered again because the relevant ones have just joined the list
    // and must not be drawn a second time. FreePlaces has shrunk by the same number.
    PutOnSale(SelectFillerItemsToAdd(GetAvailableItems(), FreePlaces()));
    std::ranges::stable_partition(items, [&](const auto& item) { return Contains(relevantItems, item); });
    GameSaver::SoftSave();
}

void ItemsOnSaleController::ReplaceAll(Items pItems) {
    for (const auto& item : items) {
        // Done before the list is replaced, since afterwards the items that leave could no longer
        // be found here.
        if (!Contains(pItems, item)) item->percentOff = 0;
    }
    items = std::move(pItems);
}

Items ItemsOnSaleController::GetAvailableItems() const {
    Items available = cachedUnfilteredItems;
    std::erase_if(available, [this](const auto& item) {
        return item->mode != ShopItem::Mode::DailySpecial || item->Purchased() || Contains(items, item);
    });
    return available;
}

Items ItemsOnSaleController::SelectRelevantItemsToAdd(Items availableItems, const Items& relevantItems) const {
    const auto isRelevant = [&](const auto& item) { return Contains(relevantItems, item); };
    // Relevant items already on sale count against the limit: a limit of 3 with 2 on sale leaves
    // 1. The result can be negative when more of them have become relevant, and then nothing is
    // drawn.
    const int freeRelevantPlaces =
        settings.maxRelevantItems - static_cast<int>(std::ranges::count_if(items, isRelevant));
    std::erase_if(availableItems, std::not_fn(isRelevant));

    Items drawn = DrawByRarity(std::move(availableItems), std::min(freeRelevantPlaces, FreePlaces()));
    for (const auto& item : drawn) Log::Info("Adding new relevant item to on sale: {}", item->displayName);
    return drawn;
}

Items ItemsOnSaleController::SelectFillerItemsToAdd(Items availableItems, int numItemsToAdd) {
    Items drawn = DrawByRarity(std::move(availableItems), numItemsToAdd);
    // Common items tend to be drawn first, and should not always be shown first.
    ListExtensions::Shuffle(drawn);
    return drawn;
}

void ItemsOnSaleController::PutOnSale(const Items& newItems) {
    const std::vector<int>& discounts = settings.percentOffs;
    for (const auto& item : newItems) {
        item->PutOnSale(settings.timerMinMinutes, settings.timerMaxMinutes);
        // With the default list, 5 percent fills three of ten entries and so comes up three times
        // in ten. An empty list means a sale without a discount.
        item->percentOff =
            discounts.empty() ? 0 : discounts[GlobalRandom::Range(0, static_cast<int>(discounts.size()))];
        items.push_back(item);
    }
}

}  // namespace Shop
