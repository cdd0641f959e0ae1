/*
 * Converts between the profile's stored text lists and typed records for owned items, career
 * rounds and daily specials. Each reader splits its text at commas and hands the pieces to a
 * parser for one entry, which splits again at colons; the writers join the same parts in the same
 * order, so the two sides must change together. An entry that cannot be used is dropped from owned
 * items and sales but kept as a record in rounds, where position matters. No state is kept between
 * calls.
 */
#include "core/profile/ProfileTexts.h"

#include <fmt/core.h>

#include <optional>

#include "engine/base/Text.h"
#include "platform/preferences/Preferences.h"

namespace ProfileTexts {
namespace {

// The key lengths count the leading kind word, so "kart:a:b" has three parts and "driver:a" has
// two.
constexpr size_t KART_KEY_PARTS = 3;
constexpr size_t DRIVER_KEY_PARTS = 2;
constexpr size_t COSMETICS_PARTS = 1;  ///< after the numbers
constexpr size_t SALE_PARTS = 3;
/// The last tick of the year 9999, the latest instant that the calendar clock can name.
constexpr std::int64_t LAST_CALENDAR_TICK = 3'155'378'975'999'999'999;

/// Says that an entry stored under `key` is dropped. An empty piece is no entry, and there is nothing to say.
void SayDropped(std::string_view key, std::string_view piece) {
    if (!key.empty() && !piece.empty()) Preferences::SayDropped(key, piece);
}

std::optional<OwnedEntry> ReadOwnedEntry(const std::string& text) {
    std::vector<std::string> parts = Text::Split(text, ':');
    OwnedEntry entry;
    entry.text = text;
    if (parts[0] == "cosmetic") {
        // A cosmetic has no saved state, so its whole text serves as the key.
        entry.key = text;
        return entry;
    }

    const bool isKart = parts[0] == "kart";
    const size_t keyParts = isKart ? KART_KEY_PARTS : DRIVER_KEY_PARTS;
    if ((!isKart && parts[0] != "driver") || parts.size() < keyParts) return std::nullopt;

    // A part that is missing reads as empty.
    parts.resize(keyParts + entry.numbers.size() + COSMETICS_PARTS);
    entry.kind = isKart ? OwnedEntry::Kind::Kart : OwnedEntry::Kind::Driver;
    for (size_t i = 0; i < entry.numbers.size(); ++i) entry.numbers[i] = parts[keyParts + i];
    entry.cosmetics = parts.back();
    parts.resize(keyParts);
    entry.key = Text::Join(parts, ":");
    return entry;
}

std::optional<SaleEntry> ReadSale(std::string_view text) {
    const auto parts = Text::Split(text, ':');
    if (parts.size() != SALE_PARTS) return std::nullopt;
    const auto expiry = Text::Parse<std::int64_t>(parts[1]);
    const auto percentOff = Text::Parse<int>(parts[2]);
    if (!expiry || !percentOff) return std::nullopt;
    // Numbers out of range are pulled to the nearest limit instead of refused: "a:-5:150" reads as
    // expiry 0 and 100 percent off.
    return SaleEntry{parts[0], std::clamp<std::int64_t>(*expiry, 0, LAST_CALENDAR_TICK),
                     std::clamp(*percentOff, 0, 100)};
}

}  // namespace

std::vector<OwnedEntry> ReadOwnedItems(std::string_view text, std::string_view key) {
    std::vector<OwnedEntry> entries;
    for (const std::string& piece : Text::Split(text, ',')) {
        if (auto entry = ReadOwnedEntry(piece))
            entries.push_back(std::move(*entry));
        else
            SayDropped(key, piece);
    }
    return entries;
}

std::string WriteOwnedEntry(std::string_view key, const OwnedEntry::Numbers& numbers, std::string_view cosmetics) {
    // `key` already holds its own colons, so a kart's entry comes out with the seven parts that
    // ReadOwnedEntry expects. Empty cosmetics leave a trailing colon.
    return fmt::format("{}:{}:{}:{}:{}", key, numbers[0], numbers[1], numbers[2], cosmetics);
}

std::vector<RoundSaveData> ReadRounds(std::string_view text, std::string_view key) {
    std::vector<RoundSaveData> records;
    // An empty text means no records at all, not one blank record.
    if (text.empty()) return records;
    for (const std::string& piece : Text::Split(text, ',')) {
        const RoundSaveData& record = records.emplace_back(piece);
        if (!key.empty()) Preferences::Checked(key, piece, record.GetSerializedString());
    }
    return records;
}

std::string WriteRounds(const std::vector<RoundSaveData>& records) {
    // In one text, without a piece for each round: every save writes all of them.
    std::string text;
    for (const RoundSaveData& record : records) {
        // The address tells the first record from the rest, so no comma leads the text.
        if (&record != records.data()) text += ',';
        record.AppendSerialized(text);
    }
    return text;
}

std::vector<SaleEntry> ReadSales(std::string_view text, std::string_view key) {
    std::vector<SaleEntry> sales;
    for (const std::string& piece : Text::Split(text, ',')) {
        auto sale = ReadSale(piece);
        if (!sale) {
            SayDropped(key, piece);
            continue;
        }
        // Writing the sale back shows whether reading changed it, as when 150 percent became 100.
        // This must come before the move below, which empties the sale.
        if (!key.empty()) Preferences::Checked(key, piece, WriteSales({*sale}));
        sales.push_back(std::move(*sale));
    }
    return sales;
}

std::string WriteSales(const std::vector<SaleEntry>& sales) {
    std::vector<std::string> pieces;
    for (const SaleEntry& sale : sales)
        pieces.push_back(fmt::format("{}:{}:{}", sale.saveKey, sale.expiryTicks, sale.percentOff));
    return Text::Join(pieces, ",");
}

}  // namespace ProfileTexts
