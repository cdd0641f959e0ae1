/*
 * Carries a racer between two forms: the fields used in the game and the table of properties that
 * a room exchanges. The selected keys are resolved against the catalogue at each use, so no record
 * is held here. Outgoing cosmetics are read from the catalogue's records, while incoming ones stay
 * as text until a clone is dressed in them. Equality compares the same facts that the table
 * carries.
 */
#include "core/profile/PlayerInfo.h"

#include <algorithm>
#include <tuple>

#include "core/catalogue/GameData.h"
#include "core/catalogue/drivers/DriverData.h"
#include "engine/base/Text.h"
#include "engine/widgets/text/Utf8.h"

namespace {

// Sender and receiver match entries by these texts alone, so a key changed on one side is silently
// skipped by the other.
constexpr const char* NAME = "PN";
constexpr const char* KART = "SC";
constexpr const char* DRIVER = "SD";
constexpr const char* KART_COSMETICS = "KC";
constexpr const char* DRIVER_COSMETICS = "DC";
constexpr const char* RACE_NUMBER = "RN";
constexpr const char* SERVICES_ID = "GC";

constexpr std::size_t LONGEST_NAME = 24;  ///< characters

// Where the catalogue's keys, "kart:<generation>:<kart>" and "driver:<driver>", keep their parts.
constexpr std::size_t KART_GENERATION_PART = 1;
constexpr std::size_t KART_PART = 2;
constexpr std::size_t DRIVER_PART = 1;

// An index past the end gives an empty text: part 2 of "driver:x" is empty, since only parts 0 and
// 1 exist.
std::string PartOfKey(std::string_view key, size_t index) {
    const auto parts = Text::Split(key, ':');
    return index < parts.size() ? parts[index] : std::string();
}

// A value of another type reads as empty, so a mistyped entry clears its text field instead of
// throwing.
std::string TextOf(const PlayerProperty& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// Holds references into `racer`, so use the result only while `racer` lives. A new field that
// should count in comparisons must be added here.
auto Identity(const PlayerInfo& racer) {
    return std::tie(racer.name, racer.selectedKartKey, racer.selectedDriverKey, racer.kartCosmetics,
                    racer.driverCosmetics, racer.driverRaceNumber, racer.gameCenterID);
}

}  // namespace

PlayerInfo::PlayerInfo(const PlayerProperties& properties, bool isLocal, int networkId)
    : IsLocal(isLocal), NetworkID(networkId) {
    SetFromHashTable(properties);
}

std::shared_ptr<KartData> PlayerInfo::GetKartFromKey(std::string_view key) {
    if (key.empty()) return nullptr;
    const auto& karts =
        GameData::KartsOf(KartGenerationData::GetGenerationForSaveKey(PartOfKey(key, KART_GENERATION_PART)));
    const auto kart = Game_Data::FindBySaveKey(karts, PartOfKey(key, KART_PART));
    // The fallback needs at least one kart in the generation, as `front()` of an empty list is
    // undefined.
    return kart ? kart : karts.front();
}

std::shared_ptr<DriverData> PlayerInfo::GetDriverFromKey(std::string_view key) {
    return Game_Data::FindBySaveKey(GameData::drivers(), PartOfKey(key, DRIVER_PART));
}

PlayerProperties PlayerInfo::GetHashTable() const {
    PlayerProperties table = {{NAME, name}, {KART, selectedKartKey}, {DRIVER, selectedDriverKey}};
    // A key that does not resolve leaves its entry out, and the receiver then keeps the cosmetics
    // it had.
    if (const auto kart = Kart()) table.emplace_back(KART_COSMETICS, kart->GetSerialisedAppliedCosmetics());
    if (const auto driver = Driver()) table.emplace_back(DRIVER_COSMETICS, driver->GetSerialisedAppliedCosmetics());
    table.emplace_back(RACE_NUMBER, driverRaceNumber);
    table.emplace_back(SERVICES_ID, gameCenterID);
    return table;
}

void PlayerInfo::SetFromHashTable(const PlayerProperties& properties) {
    for (const auto& [key, value] : properties) {
        if (key == NAME) name = PlainText(TextOf(value), LONGEST_NAME);
        if (key == KART) selectedKartKey = TextOf(value);
        if (key == DRIVER) selectedDriverKey = TextOf(value);
        if (key == KART_COSMETICS) kartCosmetics = TextOf(value);
        if (key == DRIVER_COSMETICS) driverCosmetics = TextOf(value);
        if (key == SERVICES_ID) gameCenterID = TextOf(value);
        // The type is checked first because `std::get` throws on a mismatch. A mistyped number
        // keeps the old one; -5 becomes 0.
        if (key == RACE_NUMBER && std::holds_alternative<std::int32_t>(value))
            driverRaceNumber = std::clamp(std::get<std::int32_t>(value), 0, DriverData::MAX_RACE_NUMBER);
    }
}

std::shared_ptr<KartData> PlayerInfo::RemoteKart() const {
    const auto source = Kart();
    if (!source) return nullptr;
    // `Kart()` gives the catalogue's shared record, so another racer's paint must go on a clone.
    auto kart = source->Clone();
    kart->ApplySerialisedCosmetics(kartCosmetics, /*clearExisting=*/true);
    return kart;
}

std::shared_ptr<DriverData> PlayerInfo::RemoteDriver() const {
    const auto source = Driver();
    if (!source) return nullptr;
    auto driver = source->Clone();
    driver->ApplySerialisedCosmetics(driverCosmetics, /*clearExisting=*/true);
    driver->raceNumber = driverRaceNumber;
    return driver;
}

bool PlayerInfo::operator==(const PlayerInfo& other) const {
    return Identity(*this) == Identity(other);
}
