#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/save/snapshot/Snapshot.h"

namespace PellomarKit::SaveSystem {

/// A text-to-text map that remembers the order in which its keys were first added.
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

    [[nodiscard]] const Snapshot::Pairs& GetData() const { return data; }

private:
    Snapshot::Pairs data;
    std::map<std::string, size_t, std::less<>> places;
};

}  // namespace PellomarKit::SaveSystem
