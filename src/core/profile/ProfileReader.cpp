// Stored values may have been edited, damaged or written by another version: none is trusted to index or to pay.

#include <climits>
#include <cmath>

#include "core/GameManager.h"
#include "core/catalogue/GameData.h"
#include "core/profile/ProfileKeys.h"
#include "core/profile/ProfileTexts.h"
#include "core/rounds/RoundDatabase.h"
#include "core/settings/GameServicesDatabase.h"
#include "engine/base/Text.h"
#include "platform/preferences/Preferences.h"
#include "services/ads/AdsManager.h"
#include "services/game_services/GameServices.h"

namespace {

using namespace ProfileKeys;
using ProfileTexts::OwnedEntry;
using Source = GameSaver::DATASOURCE;

// Replaces a sensitivity that is infinite or not a number, either of which would spoil whatever
// steering it multiplies.
constexpr float NEUTRAL_STEERING_SENSITIVITY = 1.0f;
/// Leaves room to go on counting.
constexpr int MAX_STORED_COUNT = INT_MAX / 2;

// The enum must count up from 0 without gaps, and `last` must be its highest value. With
// `ControlScheme::Touch` as `last`, 7 gives `Touch` (3) and -1 gives `ProTilt` (0). A value added
// to the enum later also needs the caller's `last` moved, or it would load as the old last one.
template <class Enum>
Enum ClampedTo(std::string_view key, Enum last, int number) {
    return static_cast<Enum>(Preferences::Checked(key, number, std::clamp(number, 0, static_cast<int>(last))));
}

// For totals that the game raises by plain addition. A negative number gives 0, and the cap keeps
// later increments from overflowing an int.
int ReadCount(std::string_view key, Source source) {
    const int stored = GameSaver::GetInt(key, source);
    return Preferences::Checked(key, stored, std::clamp(stored, 0, MAX_STORED_COUNT));
}

// Needs no upper cap, unlike a count, because the profile's balance setters work in a wider type
// and stop at the largest int.
int ReadBalance(std::string_view key, Source source) {
    const int stored = GameSaver::GetInt(key, source);
    return Preferences::Checked(key, stored, std::max(stored, 0));
}

/// Where an owned kart or driver keeps a number, as it is named in what is said about it.
std::string PartOf(const OwnedEntry& entry, std::string_view part) {
    return fmt::format("{} {} {}", OWNED_ITEMS, entry.key, part);
}

/// Says so when a number that was stored reads back otherwise.
void CheckNumber(const OwnedEntry& entry, std::string_view part, const std::string& stored, const std::string& used) {
    // An empty text means that no number was stored, so taking the record's own value is nothing
    // to report.
    if (!stored.empty()) Preferences::Checked(PartOf(entry, part), stored, used);
}

// False means that the catalogue has no such kart; the caller then keeps the entry's text.
bool RestoreKart(const OwnedEntry& entry) {
    const auto kart = Game_Data::FindByKey(GameData::karts(), entry.key);
    if (!kart) return false;
    // The numbers of a kart's entry are its upgrades in order, so a kart needs at least as many
    // upgrades as an entry has numbers.
    for (size_t i = 0; i < entry.numbers.size(); ++i) {
        kart->upgrades[i].SetSaveKey(entry.numbers[i]);
        // Reads the key back from the upgrade, so that whatever `SetSaveKey` made of the text is
        // what gets compared. The message counts from 1.
        CheckNumber(entry, fmt::format("upgrade {}", i + 1), entry.numbers[i], kart->upgrades[i].SaveKey());
    }
    kart->ApplySerialisedCosmetics(entry.cosmetics, /*clearExisting=*/true);
    return true;
}

bool RestoreDriver(const OwnedEntry& entry) {
    const auto driver = Game_Data::FindByKey(GameData::drivers(), entry.key);
    if (!driver) return false;
    // A driver's entry uses the same three places as a kart's, but with a different meaning for
    // each, so their order here must match the order in which they are saved.
    const auto& [raceNumber, nationality, fitnessPips] = entry.numbers;
    // A text that is no number leaves the record's race number alone, while one out of range is
    // clamped: -4 gives 0. The check after it covers both cases.
    if (const auto number = Text::Parse<int>(raceNumber))
        driver->raceNumber = std::clamp(*number, 0, DriverData::MAX_RACE_NUMBER);
    CheckNumber(entry, "race number", raceNumber, std::to_string(driver->raceNumber));
    // `ClampedTo` does its own check on a number that parses, so the other branch has only
    // unreadable or empty texts to deal with.
    if (const auto number = Text::Parse<int>(nationality))
        driver->nationality = ClampedTo(PartOf(entry, "nationality"), DriverData::Nationality::NZL, *number);
    else
        CheckNumber(entry, "nationality", nationality, std::to_string(static_cast<int>(driver->nationality)));
    // A driver's fitness is the first upgrade, so each driver record needs at least one.
    driver->upgrades.front().SetSaveKey(fitnessPips);
    CheckNumber(entry, "fitness", fitnessPips, driver->upgrades.front().SaveKey());
    driver->ApplySerialisedCosmetics(entry.cosmetics, /*clearExisting=*/true);
    return true;
}

/// Pips and paint are stored only with what is owned, so a record that the profile being read does not own must not
/// keep those of the profile that it replaces.
template <class Item>
void ClearStoredState(const std::vector<std::shared_ptr<Item>>& records) {
    for (const auto& record : records) {
        for (Upgrade& upgrade : record->upgrades) upgrade.RestorePipPurchases(0);
        record->appliedCosmetics.clear();
    }
}

// Clearing comes before the loop because the loop writes to the same records; done afterwards, it
// would wipe what was just restored. An item absent from the stored text thus ends with no pips
// and no paint.
void ReadOwnedItems(PlayerSettings& profile, Source source) {
    profile.purchasedItemKeys.clear();
    profile.unknownOwnedEntries.clear();
    ClearStoredState(GameData::karts());
    ClearStoredState(GameData::drivers());
    for (const OwnedEntry& entry :
         ProfileTexts::ReadOwnedItems(GameSaver::GetString(OWNED_ITEMS, source), OWNED_ITEMS)) {
        // Added before the lookup, so an item that this catalogue lacks still counts as owned.
        profile.purchasedItemKeys.push_back(entry.key);
        // Owning a cosmetic is no more than its key; where it is worn is stored with the kart or
        // driver.
        if (entry.kind == OwnedEntry::Kind::Cosmetic) continue;
        const bool restored = entry.kind == OwnedEntry::Kind::Kart ? RestoreKart(entry) : RestoreDriver(entry);
        if (!restored) profile.unknownOwnedEntries[entry.key] = entry.text;
    }
}

void ReadPossessions(PlayerSettings& profile, Source source) {
    profile.SetCoins(ReadBalance(COINS, source));
    profile.SetGems(ReadBalance(GEMS, source));
    profile.selectedKartKey = GameSaver::GetString(SELECTED_KART, source);
    profile.selectedDriverKey = GameSaver::GetString(SELECTED_DRIVER, source);
    ReadOwnedItems(profile, source);
    // Must follow `ReadOwnedItems`, which puts the stored number on the driver's record. The
    // profile's copy is the one that `GetHashTable` publishes. When the selected driver does not
    // resolve, the copy keeps its value.
    if (const auto driver = profile.Driver()) profile.driverRaceNumber = driver->raceNumber;
}

void ReadRoundRecords(std::vector<RoundSaveData>& records, Source source) {
    // When the stored text yields no records, those in memory stay rather than being wiped.
    if (auto stored = ProfileTexts::ReadRounds(GameSaver::GetString(ROUNDS, source), ROUNDS); !stored.empty())
        records = std::move(stored);
    // An empty list marks a profile that is not set up yet; filling it with blanks would hide
    // that.
    if (records.empty()) return;

    const size_t roundCount = RoundDatabase::Instance()->RoundCount();
    // Brings an older save up to the present number of rounds: 10 records and 12 rounds add two
    // blanks. With more records than rounds, none is dropped.
    while (records.size() < roundCount) {
        Log::Info("adding blank round... roundData.Count = {} numRounds = {}", records.size(), roundCount);
        records.emplace_back();
    }
}

/// Puts each stored sale on its record, and returns those records.
template <class Item>
std::vector<std::shared_ptr<Item>> ReadSale(std::string_view key, const std::vector<std::shared_ptr<Item>>& catalogue,
                                            Source source) {
    std::vector<std::shared_ptr<Item>> onSale;
    for (const auto& sale : ProfileTexts::ReadSales(GameSaver::GetString(key, source), key)) {
        const auto item = Game_Data::FindBySaveKey(catalogue, sale.saveKey);
        // A sale of an unknown item is left out. When an item is listed twice the first sale
        // stands: 20 % followed by 50 % leaves 20 %.
        if (!item || ListExtensions::Contains(onSale, item)) continue;
        item->onSaleExpireTime = sale.expiryTicks;
        item->percentOff = sale.percentOff;
        onSale.push_back(item);
    }
    return onSale;
}

void ReadDailySpecials(Source source) {
    GameData::LoadOnSaleKartsFromSave(ReadSale(KARTS_ON_SALE, GameData::karts(), source));
    GameData::LoadOnSaleDriversFromSave(ReadSale(DRIVERS_ON_SALE, GameData::drivers(), source));
    // The index picks both the key and the category, so each category searches only its own items
    // for its stored sales.
    for (size_t i = 0; i < GameData::cosmetics().size(); ++i) {
        CosmeticCategoryData& category = GameData::cosmetics()[i];
        category.LoadOnSaleItemsFromSave(ReadSale(CosmeticsOnSale(i), category.items, source));
    }
}

// Needs a game manager, which takes the sound setting. Sound and music go through their setters,
// so a load also switches them at once.
void ReadSettings(PlayerSettings& profile, Source source) {
    PanelSettings& panel = profile.panel;
    panel.controlsState = ClampedTo(CONTROLS, ControlScheme::Touch, GameSaver::GetInt(CONTROLS, source));
    GameManager::Instance()->SetAudioEnabled(GameSaver::GetBool(SOUND, source));
    profile.SetMusicState(GameSaver::GetBool(MUSIC, source));
    panel.cloudSavingState = GameSaver::GetBool(CLOUD_SAVING, source);
    const float sensitivity = GameSaver::GetFloat(STEERING_SENSITIVITY, source);
    panel.steeringSensitivity = Preferences::Checked(
        STEERING_SENSITIVITY, sensitivity, std::isfinite(sensitivity) ? sensitivity : NEUTRAL_STEERING_SENSITIVITY);
    // The default is passed explicitly so that a missing entry gives 50 rather than a pedal with
    // no pressure.
    const int pedalPressure = GameSaver::GetInt(PEDAL_PRESSURE, PanelSettings::DEFAULT_PEDAL_PRESSURE_PERCENT, source);
    // The setter wraps instead of clamping: a stored 130 becomes 0 and -1 becomes 100. The value
    // is therefore read back from the panel for the check.
    panel.SetPedalPressurePercent(pedalPressure);
    Preferences::Checked(PEDAL_PRESSURE, pedalPressure, panel.pedalPressurePercent());
}

void ReadCounters(PlayerSettings& profile, Source source) {
    profile.singleplayerRaceCount = ReadCount(RACE_COUNT, source);
    profile.singleplayer1stPlaceCount = ReadCount(RACE_WINS, source);
    profile.adGemsCollected = ReadCount(AD_GEMS, source);
    profile.multiplayerRaceCount = ReadCount(ONLINE_RACE_COUNT, source);
    profile.multiplayerWinsCount = ReadCount(ONLINE_WINS, source);
    // The stored total comes second, so that it wins over a hat-trick that setting the run may have counted.
    profile.SetHattrickCounter(ReadCount(HATTRICK_COUNTER, source));
    profile.hattricks = ReadCount(HATTRICKS, source);
}

// Entries are tied to records by position alone, and the loops run over the present lists, so
// stored entries beyond their ends are not read.
void ReadIndexedEntries(Source source) {
    const auto& boosters = GameData::boosters();
    for (size_t i = 0; i < boosters.size(); ++i) boosters[i]->quantity = ReadCount(BoosterQuantity(i), source);

    auto& achievements = GameServices::Database().achievements;
    for (size_t i = 0; i < achievements.size(); ++i)
        achievements[i].completedSteps = GameSaver::GetInt(AchievementSteps(i), source);

    const auto& rounds = RoundDatabase::Instance()->AllRounds;
    for (size_t i = 0; i < rounds.size(); ++i) {
        // Whether a message was shown lives on the round itself, not in the profile's `roundData`.
        rounds[i]->avatarInfoPreRace.shown = GameSaver::GetBool(PreRaceMessageShown(i), source);
        rounds[i]->avatarInfoPostRace.shown = GameSaver::GetBool(PostRaceMessageShown(i), source);
    }
}

}  // namespace

// Besides the profile, this overwrites catalogue records, rounds, ads, audio and game services.
// Possessions come first, and setting the balances raises `OnBalanceChanged` while the rest still
// holds its former values, so a listener should read nothing but balances during a load.
void PlayerSettings::LoadDataFromSource(Source source) {
    ReadPossessions(*this, source);
    ReadRoundRecords(roundData, source);
    ReadDailySpecials(source);
    ReadSettings(*this, source);
    ReadCounters(*this, source);
    hasProvidedRating = GameSaver::GetBool(HAS_RATED, source);
    // Interstitial ads are on unless the save says otherwise.
    AdsManager::interstitialAdsEnabled = GameSaver::GetBool(INTERSTITIAL_ADS, true, source);
    ReadIndexedEntries(source);
    tutorialActive = GameSaver::GetBool(TUTORIAL, source);
    coinDoubler = GameSaver::GetBool(COIN_DOUBLER, source);
    // Stored as taking part, the opposite of what the call expects: a stored false opts the player
    // out.
    GameServices::SetPlayerOptedOut(!GameSaver::GetBool(GAME_SERVICES, source));
}
