#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/ShopItem.h"
#include "menus/shop/ItemsOnSaleController.h"

namespace Game_Data {

/// Base of the catalogue's lists that run a rotation of daily specials over their `Item`s.
template <class Item>
class ItemsOnSaleData {
public:
    using Items = std::vector<std::shared_ptr<Item>>;

    void Init(const Items& candidates) {
        itemsOnSaleController = {onSaleSettings, {candidates.begin(), candidates.end()}};
    }

    void RefreshItemsOnSale(const Items& relevant = {}) {
        itemsOnSaleController.Refresh({relevant.begin(), relevant.end()});
    }

    /// The catalogue's own records, in the order in which the shop shows them.
    [[nodiscard]] Items GetAllItemsOnSale() const {
        Items onSale;
        for (const auto& item : itemsOnSaleController.GetAll()) {
            if (auto own = std::dynamic_pointer_cast<Item>(item)) onSale.push_back(std::move(own));
        }
        return onSale;
    }

    /// An empty list leaves the rotation as it is.
    void LoadOnSaleItemsFromSave(const Items& saved) {
        if (!saved.empty()) itemsOnSaleController.ReplaceAll({saved.begin(), saved.end()});
    }

    Shop::ItemsOnSaleController::Settings onSaleSettings;
    Shop::ItemsOnSaleController itemsOnSaleController;
};

}  // namespace Game_Data
