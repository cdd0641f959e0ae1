#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

/// The content of a cloud saved game: an ordered text-to-text map in the MS-NRBF binary format.
/// Players' stored snapshots must stay readable, so the record sequence never changes.
namespace PellomarKit::SaveSystem::Snapshot {

using Pair = std::pair<std::string, std::string>;
using Pairs = std::vector<Pair>;

/// The keys must differ, and all texts be UTF-8.
[[nodiscard]] std::vector<std::uint8_t> Write(std::span<const Pair> pairs);
[[nodiscard]] inline std::vector<std::uint8_t> Write(const Pairs& pairs) {
    return Write(std::span(pairs));
}

/// Safe on any bytes. Nothing unless the whole content is such a map; pairs with a null value are left out.
[[nodiscard]] std::optional<Pairs> Read(std::span<const std::uint8_t> content);

}  // namespace PellomarKit::SaveSystem::Snapshot
