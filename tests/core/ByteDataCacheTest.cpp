#include "core/save/ByteDataCache.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace SaveSystem = PellomarKit::SaveSystem;
using SaveSystem::ByteDataCache;
using SaveSystem::Snapshot::Pairs;

namespace {

Pairs Contents(const ByteDataCache& cache) {
    return {cache.GetData().begin(), cache.GetData().end()};
}

}  // namespace

TEST(ByteDataCacheTest, AKeyKeepsItsFirstPlaceAndTakesTheLastValue) {
    ByteDataCache cache;
    cache.Add("b", "1");
    cache.Add("a", "2");
    cache.Add("b", "3");
    EXPECT_EQ(Contents(cache), (Pairs{{"b", "3"}, {"a", "2"}}));
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), "2");
    EXPECT_EQ(cache.Find("c"), nullptr);
}

// Clearing keeps the old texts for reuse; none of them may show through in the next filling.
TEST(ByteDataCacheTest, AFillingAfterClearingHoldsOnlyWhatItAdded) {
    const Pairs fillings[] = {
        {{"a", "1"}, {"b", "2"}, {"c", "3"}},
        {{"a", "4"}, {"b", "5"}, {"c", "6"}},    // the same keys, in the same order
        {{"c", "7"}, {"a", "8"}},                // fewer, in another order
        {{"d", "9"}, {"b", "10"}, {"a", "11"}},  // a new key first, and one left over from two fillings back
        {},                                      // nothing
        {{"e", "12"}, {"c", "13"}, {"d", "14"}, {"a", "15"}, {"b", "16"}},
    };
    ByteDataCache cache;
    for (const Pairs& added : fillings) {
        cache.Clear();
        for (const auto& [key, value] : added) cache.Add(key, value);
        EXPECT_EQ(Contents(cache), added);
        for (const char* key : {"a", "b", "c", "d", "e"}) {
            const bool wasAdded = std::ranges::any_of(added, [&](const auto& pair) { return pair.first == key; });
            EXPECT_EQ(cache.Find(key) != nullptr, wasAdded) << key;
        }
    }
}
