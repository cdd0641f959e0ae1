/*
 * Loads a driver, buys and selects it, and works out what it wears and how fit it is. Each
 * `Selected...` method pairs a cosmetic type with the driver's default name for it and leaves the
 * choice to the shared `Selected`.
 */
#include "core/catalogue/drivers/DriverData.h"

#include "core/profile/PlayerSettings.h"
#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"

namespace Game_Data {
namespace {

constexpr float FITNESS_PER_PIP = 4.0f;

}  // namespace

void DriverData::Declare(Fields& fields) {
    ShopItem::Declare(fields);
    fields.Add("driverType", driverType);
    fields.Add("catagory", catagory);
    fields.Add("nationality", nationality);
    fields.Add("raceNumber", raceNumber);
    fields.Add("driverName", driverName);
    fields.Add("helmetName", helmetName);
    fields.Add("racingSuitName", racingSuitName);
    fields.Add("headwearName", headwearName);
    fields.Add("aiChassisColorName", aiChassisColorName);
    fields.Add("aiKartDecalsName", aiKartDecalsName);
    fields.Add("upgrades", upgrades);
}

// The base purchase comes first, so a refused payment grants nothing. What is granted is whatever
// the driver wears at that moment, which may be an applied cosmetic and not the default; a slot
// that resolves to null is skipped.
bool DriverData::Buy() {
    if (!ShopItem::Buy()) return false;
    if (const auto helmet = SelectedHelmet()) helmet->Grant();
    if (const auto suit = SelectedRacingSuit()) suit->Grant();
    return true;
}

// Without a local profile nothing is selected or saved. The race number is copied along with the
// key, so the profile's number becomes this driver's own.
void DriverData::Activate() const {
    PlayerSettings* profile = PlayerSettings::Local();
    if (!profile) return;
    profile->selectedDriverKey = Key();
    profile->driverRaceNumber = raceNumber;
    GameSaver::SoftSave();
}

std::shared_ptr<const CosmeticData> DriverData::SelectedHelmet() const {
    return Selected(CosmeticData::CosmeticType::Helmet, helmetName);
}

std::shared_ptr<const CosmeticData> DriverData::SelectedRacingSuit() const {
    return Selected(CosmeticData::CosmeticType::RacingSuit, racingSuitName);
}

std::shared_ptr<const CosmeticData> DriverData::SelectedHeadwear() const {
    return Selected(CosmeticData::CosmeticType::Headwear, headwearName);
}

// Only the first upgrade counts, and its given pips count as much as bought ones. Three pips make
// 12 fitness, which `StartingBoost` turns into 9.6.
float DriverData::Fitness() const {
    return upgrades.empty() ? 0.0f : FITNESS_PER_PIP * static_cast<float>(upgrades.front().Pips());
}

// Must follow the order of `Nationality`: `GER` is 4 and reads "Germany". A nationality added at
// the end needs its name at the end here.
std::span<const std::string_view> DisplayNames(DriverData::Nationality) {
    static constexpr std::string_view names[] = {
        "United States", "Japan",   "United Kingdom", "Australia", "Germany", "Canada",      "France",
        "Italy",         "China",   "Switzerland",    "Russia",    "Korea",   "Netherlands", "Ireland",
        "Brazil",        "Denmark", "Spain",          "Thailand",  "Norway",  "Sweden",      "New Zealand"};
    return names;
}

}  // namespace Game_Data
