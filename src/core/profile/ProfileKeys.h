/*
 * Gives the code that loads the profile and the code that saves it one shared spelling for each
 * value. Single values have a fixed key. Values that belong to a list get a stem followed by a
 * position counted from 0, which makes the order of those lists part of the save format.
 */
#pragma once

#include <string>

/// The names that the profile is stored under, locally and in the cloud. Players' saves depend on every letter.
namespace ProfileKeys {

inline constexpr const char* COINS = "player_cash";
inline constexpr const char* GEMS = "player_gems";
inline constexpr const char* SELECTED_KART = "player_selectedKart";
inline constexpr const char* SELECTED_DRIVER = "player_selectedDriver";
// One text holds every owned item, together with the numbers and cosmetics of karts and drivers.
inline constexpr const char* OWNED_ITEMS = "player_purchasedItems_and_upgrades";
inline constexpr const char* ROUNDS = "rounds";
inline constexpr const char* KARTS_ON_SALE = "daily_special_items_on_sale_karts";
inline constexpr const char* DRIVERS_ON_SALE = "daily_special_items_on_sale_drivers";
inline constexpr const char* CONTROLS = "settings_controls";
inline constexpr const char* SOUND = "settings_sound";
inline constexpr const char* GAME_SERVICES = "settings_gameCenter";
inline constexpr const char* MUSIC = "settings_music";
inline constexpr const char* CLOUD_SAVING = "settings_cloudSaving";
inline constexpr const char* STEERING_SENSITIVITY = "settings_steeringSensitivity";
inline constexpr const char* PEDAL_PRESSURE = "settings_pedalPressurePercent";
inline constexpr const char* RACE_COUNT = "raceCount";
// The text need not follow the constant's name: the constant can be renamed, the text cannot.
inline constexpr const char* RACE_WINS = "singleplayer1stPlaceCount";
inline constexpr const char* AD_GEMS = "adGemsCollected";
inline constexpr const char* ONLINE_RACE_COUNT = "multiplayerRaceCount";
inline constexpr const char* ONLINE_WINS = "multiplayerWinsCount";
inline constexpr const char* HATTRICK_COUNTER = "hattrickCounter";
inline constexpr const char* HATTRICKS = "hattricks";
inline constexpr const char* HAS_RATED = "hasProvidedRating";
inline constexpr const char* INTERSTITIAL_ADS = "allowInterstitialAds";
inline constexpr const char* TUTORIAL = "tutorial";
inline constexpr const char* COIN_DOUBLER = "coinDoubler";

// The number is the category's place in `GameData::cosmetics()`. A category inserted before others
// would take over the sales stored for its neighbour.
inline std::string CosmeticsOnSale(size_t category) {
    return "daily_special_items_on_sale_cosmeticsCat" + std::to_string(category);
}

// The first booster is stored as "boosters_quantity0"; new boosters belong at the end of the list.
inline std::string BoosterQuantity(size_t booster) {
    return "boosters_quantity" + std::to_string(booster);
}

inline std::string AchievementSteps(size_t achievement) {
    return "achievement_stepsCompleted" + std::to_string(achievement);
}

// Counts places in `AllRounds`, not round numbers, so the first entry ends in 0.
inline std::string PreRaceMessageShown(size_t round) {
    return "avatarPopup_shown_round_preRace" + std::to_string(round);
}

inline std::string PostRaceMessageShown(size_t round) {
    return "avatarPopup_shown_round_postRace" + std::to_string(round);
}

}  // namespace ProfileKeys
