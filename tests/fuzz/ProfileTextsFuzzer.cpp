/*
 * Gives the same arbitrary bytes to the readers of owned items, rounds and sales, and asserts
 * value ranges and a round trip through the matching writer.
 */
#include <cassert>
#include <cmath>

#include "core/profile/ProfileTexts.h"

using namespace ProfileTexts;

namespace {

// Entries are written back one by one, a cosmetic as its bare key and other kinds through
// WriteOwnedEntry. Each must read as exactly one entry, so a key that would split in two when read
// again fails here.
void CheckOwnedItems(std::string_view text) {
    for (const OwnedEntry& entry : ReadOwnedItems(text)) {
        const std::string written = entry.kind == OwnedEntry::Kind::Cosmetic
                                        ? entry.key
                                        : WriteOwnedEntry(entry.key, entry.numbers, entry.cosmetics);
        const auto again = ReadOwnedItems(written);
        assert(again.size() == 1 && again[0].key == entry.key && again[0].cosmetics == entry.cosmetics);
    }
}

void CheckRounds(std::string_view text) {
    const auto records = ReadRounds(text);
    for (const RoundSaveData& record : records) {
        assert(record.stars() >= 0 && record.stars() <= RoundSaveData::MAX_STARS);
        assert(std::isfinite(record.bestRaceTime) && std::isfinite(record.bestLapTime));
    }
    // The first reading may drop or adjust what it finds, so the input itself is no measure. The
    // text written from it is, and must come out the same after another pass.
    const std::string written = WriteRounds(records);
    assert(WriteRounds(ReadRounds(written)) == written);
}

void CheckSales(std::string_view text) {
    const auto sales = ReadSales(text);
    for (const SaleEntry& sale : sales) assert(sale.percentOff >= 0 && sale.percentOff <= 100 && sale.expiryTicks >= 0);
    // Sales are compared as values, not as text.
    assert(ReadSales(WriteSales(sales)) == sales);
}

}  // namespace

/// Whatever a stored text holds, what is read from it is in range and can be saved again without changing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckOwnedItems(text);
    CheckRounds(text);
    CheckSales(text);
    return 0;
}
