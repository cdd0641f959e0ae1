#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rounds/RoundSaveData.h"

/// The lists that the profile stores as text: entries joined by ",", their parts by ":". These functions know nothing
/// of the catalogue, and the readers are safe on any text.
namespace ProfileTexts {

/// One owned item, with the state that is saved for a kart or a driver.
struct OwnedEntry {
    enum class Kind { Kart, Driver, Cosmetic };
    /// A kart's Engine, Tires and Chassis pips; a driver's race number, nationality and fitness pips.
    using Numbers = std::array<std::string, 3>;

    Kind kind = Kind::Cosmetic;
    std::string key;
    Numbers numbers;        ///< as stored; empty where the part is missing
    std::string cosmetics;  ///< save keys joined by "~"
    std::string text;       ///< the whole entry as it was stored
};

/// One daily special.
struct SaleEntry {
    std::string saveKey;
    std::int64_t expiryTicks = 0;  ///< within the years 1 to 9999
    int percentOff = 0;            ///< 0..100

    bool operator==(const SaleEntry&) const = default;
};

// A reader that is given the `key` that its text was stored under says what it dropped or changed.

/// Entries of an unknown kind, or too short to hold a key, are dropped.
[[nodiscard]] std::vector<OwnedEntry> ReadOwnedItems(std::string_view text, std::string_view key = {});
/// The entry of one kart or driver. Any other item's entry is its key.
[[nodiscard]] std::string WriteOwnedEntry(std::string_view key, const OwnedEntry::Numbers& numbers,
                                          std::string_view cosmetics);

/// Malformed entries read as blank records, so that the others keep their places.
[[nodiscard]] std::vector<RoundSaveData> ReadRounds(std::string_view text, std::string_view key = {});
[[nodiscard]] std::string WriteRounds(const std::vector<RoundSaveData>& records);

/// Malformed entries are skipped.
[[nodiscard]] std::vector<SaleEntry> ReadSales(std::string_view text, std::string_view key = {});
[[nodiscard]] std::string WriteSales(const std::vector<SaleEntry>& sales);

}  // namespace ProfileTexts
