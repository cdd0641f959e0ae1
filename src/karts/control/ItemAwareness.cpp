/*
 * Merges a new list of nearby items into the kept responses: items no longer listed are dropped
 * and new ones start as pending.
 */
#include "karts/control/ItemAwareness.h"

#include <algorithm>

#include "track/items/TrackItem.h"

void ItemAwareness::OnNearbyItemsUpdated(std::span<const Handle<TrackItem>> items) {
    std::erase_if(Responses, [&](const Response& response) {
        return !response.item || std::ranges::find(items, response.item) == items.end();
    });
    const std::size_t known = Responses.size();
    for (const Handle<TrackItem>& item : items) {
        // The search covers responses added in this loop, so an item listed twice gets one.
        if (item && std::ranges::find(Responses, item, &Response::item) == Responses.end()) Responses.push_back({item});
    }
    // Erasing keeps the order, so only additions call for sorting.
    if (Responses.size() == known) return;
    std::ranges::sort(Responses, {}, [](const Response& response) { return response.item->itemInfo->SplineTime(); });
}
