#pragma once

#include <memory>
#include <vector>

#include "core/CoreFwd.h"

class Fields;

namespace Shop {

/// One rotation of daily specials: it drops the sales whose time is up and draws new ones, weighted by rarity.
class ItemsOnSaleController {
public:
    using Items = std::vector<std::shared_ptr<ShopItem>>;

    struct Settings {
        int maxItems = 0;
        int maxRelevantItems = 0;  ///< places that go first to what suits the player's progress
        int timerMinMinutes = 0;
        int timerMaxMinutes = 0;  ///< exclusive
        bool miniTimer = false;   ///< whether the selection panel shows the countdown
        std::vector<int> percentOffs = {5, 5, 5, 15, 15, 25, 25, 50, 50, 80};  ///< each entry is equally likely

        void Declare(Fields& fields);
    };

    ItemsOnSaleController() = default;
    /// `candidates` is the whole catalogue list; only its unowned daily specials are ever drawn.
    ItemsOnSaleController(Settings settings, Items candidates);

    /// Drops expired sales and, if that leaves room, tops the list up, moves `relevantItems` to its front and saves.
    void Refresh(const Items& relevantItems = {});

    /// In the order in which the shop shows them.
    [[nodiscard]] const Items& GetAll() const { return items; }
    /// Items that leave the list lose their discount.
    void ReplaceAll(Items pItems);
    void RemoveAll() { ReplaceAll({}); }

private:
    [[nodiscard]] int FreePlaces() const { return settings.maxItems - static_cast<int>(items.size()); }
    [[nodiscard]] Items GetAvailableItems() const;
    [[nodiscard]] Items SelectRelevantItemsToAdd(Items availableItems, const Items& relevantItems) const;
    [[nodiscard]] static Items SelectFillerItemsToAdd(Items availableItems, int numItemsToAdd);
    void PutOnSale(const Items& newItems);

    Settings settings;
    Items items;
    Items cachedUnfilteredItems;
};

}  // namespace Shop
