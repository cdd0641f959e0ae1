#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/CoreFwd.h"
#include "core/catalogue/CurrencyType.h"
#include "core/util/ListExtensions.h"

class Fields;

namespace Game_Data {

/// Something the shop sells. The player owns it when its key is in the profile; its sale lives on the record itself.
/// Instants and spans are in calendar ticks (`Time::TICKS_PER_SECOND`), UTC.
class ShopItem : public ListExtensions::IWeightedRandomPickable {
public:
    enum class Rarity { Common, Uncommon, Rare, Epic, Legendary };
    static constexpr size_t RARITY_COUNT = static_cast<size_t>(Rarity::Legendary) + 1;
    enum class Mode {
        Normal,
        Unavailable,   ///< never offered
        DailySpecial,  ///< may be drawn into the daily specials
    };
    enum class DailySpecialBehaviour { ActLikeNormalWhenNotOnSale, BlackoutWhenNotOnSale };

    /// How likely each rarity is to be drawn into the daily specials.
    struct RarityValues {
        int common = 0;
        int uncommon = 0;
        int rare = 0;
        int epic = 0;
        int legendary = 0;

        /// In `Rarity` order.
        [[nodiscard]] std::array<int, RARITY_COUNT> GetValues() const {
            return {common, uncommon, rare, epic, legendary};
        }
        void Declare(Fields& fields);
    };

    virtual ~ShopItem() = default;
    void Declare(Fields& fields);

    [[nodiscard]] int randomSelectionWeighting() const override;
    /// The record's identity in the profile and online. It is worked out on first use and never changes.
    [[nodiscard]] const std::string& Key() const;
    /// Pays `GetCost`, owns the item and ends its sale. False, with nothing changed, when the player cannot afford it.
    virtual bool Buy();

    /// True when there is no game, so that a scene on its own shows everything.
    [[nodiscard]] bool Purchased() const;
    /// Ownership is never taken away, so false does nothing. Warns when the item is owned already.
    void SetPurchased(bool purchased) const;
    /// Makes the item the player's for nothing, if it is not yet.
    void Grant() const;
    [[nodiscard]] bool IsPurchased() const { return Purchased(); }
    /// Whether the career has reached `roundRequired`.
    [[nodiscard]] bool Available() const;
    /// The price after the discount, with halves rounded to even.
    [[nodiscard]] int GetCost() const;

    [[nodiscard]] bool DisplayedLikeNormal() const;
    /// Whether the shop shows only a silhouette while the item is not on sale.
    [[nodiscard]] bool IsBlackout() const;

    /// The sale lasts a random whole number of minutes, less than `maxMinutes` unless the two are equal.
    void PutOnSale(int minMinutes, int maxMinutes);
    /// The discount stays until the daily specials are next refreshed.
    void ForceExpireOnSale();
    /// Takes the discount away and returns true once the sale's time has passed.
    bool RemoveFromSaleIfExpired();
    /// 0 once the sale's time has passed.
    [[nodiscard]] std::int64_t GetOnSaleTimeRemaining() const;

    std::string name;     ///< what other records call it by
    std::string saveKey;  ///< what saves call it by; never changes once released
    std::string displayName;
    CurrencyType currency = CurrencyType::coins;
    int cost = 0;  ///< the full price
    int roundRequired = 0;
    Mode mode = Mode::Normal;
    DailySpecialBehaviour dailySpecialBehaviour = DailySpecialBehaviour::ActLikeNormalWhenNotOnSale;
    Rarity rarity = Rarity::Common;
    int percentOff = 0;  ///< 0 when not on sale
    std::int64_t onSaleExpireTime = 0;
    bool viewedByPlayer = false;  ///< lasts for this run only

private:
    [[nodiscard]] virtual std::string MakeKey() const = 0;

    mutable std::string cachedKey;
};

/// Null when the list has no item of exactly that save key.
template <class Item>
[[nodiscard]] std::shared_ptr<Item> FindBySaveKey(const std::vector<std::shared_ptr<Item>>& items,
                                                  std::string_view saveKey) {
    return ListExtensions::FindFirst(items, [&](const Item& item) { return item.saveKey == saveKey; });
}

/// Null when the list has no item of exactly that `Key`.
template <class Item>
[[nodiscard]] std::shared_ptr<Item> FindByKey(const std::vector<std::shared_ptr<Item>>& items, std::string_view key) {
    return ListExtensions::FindFirst(items, [&](const Item& item) { return item.Key() == key; });
}

}  // namespace Game_Data
