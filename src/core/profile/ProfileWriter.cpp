// The order of the entries is part of the cloud snapshot's format.

#include "core/GameManager.h"
#include "core/catalogue/GameData.h"
#include "core/profile/ProfileKeys.h"
#include "core/profile/ProfileTexts.h"
#include "core/rounds/RoundDatabase.h"
#include "core/settings/GameServicesDatabase.h"
#include "engine/base/Text.h"
#include "services/ads/AdsManager.h"
#include "services/game_services/GameServices.h"

namespace {

using namespace ProfileKeys;

// The pips go in the order engine, tires, chassis, because the entry stores them by position and
// without names.
std::string KartEntry(const std::string& key, const KartData& kart) {
    const auto pips = [&kart](size_t upgrade) { return kart.upgrades[upgrade].SaveKey(); };
    return ProfileTexts::WriteOwnedEntry(key, {pips(KartData::ENGINE), pips(KartData::TIRES), pips(KartData::CHASSIS)},
                                         kart.GetSerialisedAppliedCosmetics());
}

std::string DriverEntry(const std::string& key, const DriverData& driver) {
    // Nationality is stored as the enumerator's integer, so reordering or inserting nationalities
    // would change what existing saves mean. The race number, nationality and pips must keep these
    // three positions.
    const ProfileTexts::OwnedEntry::Numbers numbers{std::to_string(driver.raceNumber),
                                                    std::to_string(static_cast<int>(driver.nationality)),
                                                    driver.upgrades.front().SaveKey()};
    return ProfileTexts::WriteOwnedEntry(key, numbers, driver.GetSerialisedAppliedCosmetics());
}

/// A cosmetic is stored as its key alone, and an entry that this version does not know goes back as it was read.
std::string OwnedEntry(const PlayerSettings& profile, const std::string& key) {
    // The catalogue is asked first, so a known kart or driver is written with its present state.
    // Only a key that neither list holds falls through to the text kept in `unknownOwnedEntries`,
    // and a key missing there too, such as a cosmetic's, is written alone.
    if (const auto kart = Game_Data::FindByKey(GameData::karts(), key)) return KartEntry(key, *kart);
    if (const auto driver = Game_Data::FindByKey(GameData::drivers(), key)) return DriverEntry(key, *driver);
    const auto unknown = profile.unknownOwnedEntries.find(key);
    return unknown == profile.unknownOwnedEntries.end() ? key : unknown->second;
}

void WritePossessions(const PlayerSettings& profile) {
    GameSaver::SetInt(COINS, profile.coins());
    GameSaver::SetInt(GEMS, profile.gems());
    GameSaver::SetString(SELECTED_KART, profile.selectedKartKey);
    GameSaver::SetString(SELECTED_DRIVER, profile.selectedDriverKey);

    // One entry is made for each purchased key, in the order in which the profile holds them, and
    // all go into a single comma-joined string.
    std::vector<std::string> entries;
    for (const std::string& key : profile.purchasedItemKeys) entries.push_back(OwnedEntry(profile, key));
    GameSaver::SetString(OWNED_ITEMS, Text::Join(entries, ","));
}

// Works for karts, drivers and cosmetics alike, since it needs only `saveKey`, `onSaleExpireTime`
// and `percentOff` from the item. The key is written even when nothing is on sale.
template <class Item>
void WriteSale(std::string_view key, const std::vector<std::shared_ptr<Item>>& onSale) {
    std::vector<ProfileTexts::SaleEntry> sales;
    for (const auto& item : onSale) sales.push_back({item->saveKey, item->onSaleExpireTime, item->percentOff});
    GameSaver::SetString(key, ProfileTexts::WriteSales(sales));
}

void WriteDailySpecials() {
    WriteSale(KARTS_ON_SALE, GameData::kartsOnSale());
    WriteSale(DRIVERS_ON_SALE, GameData::driversOnSale());
    // Each group of cosmetics has a key made from its position, so the order of
    // `GameData::cosmetics()` is tied to the stored data.
    for (size_t i = 0; i < GameData::cosmetics().size(); ++i)
        WriteSale(CosmeticsOnSale(i), GameData::cosmetics()[i].GetAllItemsOnSale());
}

void WriteSettings(const PlayerSettings& profile) {
    // The control scheme is stored as its enumerator's integer, so the existing values must keep
    // their numbers.
    GameSaver::SetInt(CONTROLS, static_cast<int>(profile.panel.controlsState));
    // Sound and game services are read from the running game and its services, not from the
    // profile. The latter is stored inverted: true means that the player has not opted out.
    GameSaver::SetBool(SOUND, GameManager::Instance()->AudioEnabled());
    GameSaver::SetBool(GAME_SERVICES, !GameServices::playerOptedOut());
    GameSaver::SetBool(MUSIC, profile.musicState());
    GameSaver::SetBool(CLOUD_SAVING, profile.panel.cloudSavingState);
    GameSaver::SetFloat(STEERING_SENSITIVITY, profile.panel.steeringSensitivity);
    GameSaver::SetInt(PEDAL_PRESSURE, profile.panel.pedalPressurePercent());
}

void WriteCounters(const PlayerSettings& profile) {
    GameSaver::SetInt(RACE_COUNT, profile.singleplayerRaceCount);
    GameSaver::SetInt(RACE_WINS, profile.singleplayer1stPlaceCount);
    GameSaver::SetInt(AD_GEMS, profile.adGemsCollected);
    GameSaver::SetInt(ONLINE_RACE_COUNT, profile.multiplayerRaceCount);
    GameSaver::SetInt(ONLINE_WINS, profile.multiplayerWinsCount);
    GameSaver::SetInt(HATTRICK_COUNTER, profile.hattrickCounter());
    GameSaver::SetInt(HATTRICKS, profile.hattricks);
}

struct RoundMessageKeys {
    std::string preRace, postRace;
};

/// Every save writes both flags of every round, so their keys are made once. Valid until the next call.
const RoundMessageKeys& RoundMessageKeysOf(size_t round) {
    // The list lives as long as the program and grows on demand. A first call for round 4 makes
    // the keys of rounds 0 to 4, and later calls for those rounds only index it. Its size is the
    // number of the next round to add, so no round can be skipped.
    static std::vector<RoundMessageKeys> made;
    while (made.size() <= round) made.push_back({PreRaceMessageShown(made.size()), PostRaceMessageShown(made.size())});
    return made[round];
}

// Boosters, achievements and message flags are stored under keys built from list positions.
// Inserting or moving an item in one of these lists would attach the saved values to a different
// item.
void WriteIndexedEntries() {
    const auto& boosters = GameData::boosters();
    for (size_t i = 0; i < boosters.size(); ++i) GameSaver::SetInt(BoosterQuantity(i), boosters[i]->quantity);

    const auto& achievements = GameServices::Database().achievements;
    for (size_t i = 0; i < achievements.size(); ++i)
        GameSaver::SetInt(AchievementSteps(i), achievements[i].completedSteps);

    const auto& rounds = RoundDatabase::Instance()->AllRounds;
    // These positions count only the rounds on the map, unlike the records under ROUNDS, which
    // cover hidden groups as well.
    for (size_t i = 0; i < rounds.size(); ++i) {
        // The reference is used up before the next turn of the loop, whose call may grow the list
        // and move its elements.
        const RoundMessageKeys& keys = RoundMessageKeysOf(i);
        GameSaver::SetBool(keys.preRace, rounds[i]->avatarInfoPreRace.shown);
        GameSaver::SetBool(keys.postRace, rounds[i]->avatarInfoPostRace.shown);
    }
}

}  // namespace

// Runs as the save kit's `OnSave` callback. The calls below fix the order of the entries, so a new
// one must not be slotted in or moved merely for tidiness.
void PlayerSettings::SaveDataToAllSources() const {
    WritePossessions(*this);
    // Without round records the entry is left out instead of being written empty. HoldsProfile
    // takes a snapshot with a missing or empty ROUNDS entry for one that holds no profile.
    if (!roundData.empty()) GameSaver::SetString(ROUNDS, ProfileTexts::WriteRounds(roundData));
    WriteDailySpecials();
    WriteSettings(*this);
    WriteCounters(*this);
    GameSaver::SetBool(HAS_RATED, hasProvidedRating);
    GameSaver::SetBool(INTERSTITIAL_ADS, AdsManager::interstitialAdsEnabled);
    // The indexed entries stand between the advertising flag and the tutorial flag, and grouping
    // the single flags together would change the order.
    WriteIndexedEntries();
    GameSaver::SetBool(TUTORIAL, tutorialActive);
    GameSaver::SetBool(COIN_DOUBLER, coinDoubler);
}
