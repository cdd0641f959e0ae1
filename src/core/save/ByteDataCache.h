#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/save/snapshot/Snapshot.h"
#include "engine/base/Text.h"

namespace PellomarKit::SaveSystem {

/// A text-to-text map that remembers the order in which its keys were first added.
///
/// Clearing it keeps its entries for the next filling, since every save adds the same keys again, mostly in the same
/// order: a key that comes back is neither copied nor given a new node.
class ByteDataCache {
public:
    ByteDataCache() = default;
    explicit ByteDataCache(Snapshot::Pairs pairs);

    /// A key that is there already keeps its place and takes the new value.
    void Add(std::string_view key, std::string value);
    /// Null when absent.
    [[nodiscard]] const std::string* Find(std::string_view key) const;
    /// The empty text, and a line in the log, when absent.
    [[nodiscard]] std::string Retreive(std::string_view key) const;
    void Clear();

    /// Valid until the next `Add` or `Clear`.
    [[nodiscard]] std::span<const Snapshot::Pair> GetData() const { return {data.data(), used}; }

private:
    Snapshot::Pairs data;  ///< the first `used` are the map; the rest are left from before it was last cleared
    size_t used = 0;
    Text::Map<size_t> places;  ///< of every key in `data`
};

}  // namespace PellomarKit::SaveSystem
