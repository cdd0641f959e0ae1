#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/GlobalRandom.h"

namespace ListExtensions {

/// Something that `WeightedRandomSelectItem` can draw, as often as its weight says.
class IWeightedRandomPickable {
public:
    /// 0 or more.
    [[nodiscard]] virtual int randomSelectionWeighting() const = 0;

protected:
    ~IWeightedRandomPickable() = default;
};

/// Draws one of a list of pointers to `IWeightedRandomPickable`, in proportion to its weight, or evenly when all
/// weights are 0. Null for an empty list.
template <class Pointer>
[[nodiscard]] Pointer WeightedRandomSelectItem(const std::vector<Pointer>& items) {
    if (items.empty()) return nullptr;

    int total = 0;
    for (const Pointer& item : items) total += item->randomSelectionWeighting();
    int remaining = GlobalRandom::Range(0, total);
    for (const Pointer& item : items) {
        remaining -= item->randomSelectionWeighting();
        if (remaining < 0) return item;
    }

    Log::Info("All rarity Weighting is set to 0 so falling back to fully random selection.");
    return items[GlobalRandom::Range(0, static_cast<int>(items.size()))];
}

template <class T>
void Swap(std::vector<T>& list, int i, int j) {
    std::swap(list[i], list[j]);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) Swap(list, i, GlobalRandom::Range(i, count));
}

template <class T, class KeySelector>
void SortAscending(std::vector<T>& list, KeySelector keySelector) {
    std::ranges::stable_sort(list, std::less{}, keySelector);
}

template <class T, class KeySelector>
void SortDescending(std::vector<T>& list, KeySelector keySelector) {
    std::ranges::stable_sort(list, std::greater{}, keySelector);
}

template <class T, class Item>
[[nodiscard]] bool Contains(const std::vector<T>& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// The first of a list of pointers whose target satisfies `matches`, else null.
template <class Pointer, class Predicate>
[[nodiscard]] Pointer FindFirst(const std::vector<Pointer>& list, Predicate matches) {
    for (const Pointer& item : list) {
        if (matches(*item)) return item;
    }
    return nullptr;
}

}  // namespace ListExtensions
