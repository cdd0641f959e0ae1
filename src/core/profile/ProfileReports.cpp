/*
 * Turns the current state of the profile, the catalogue and the services into plain lists for the
 * game services and for analytics. It sends nothing itself; the caller passes the lists on. Each
 * list is built afresh from totals, with no memory of earlier reports, so an achievement once
 * earned appears again for as long as its condition holds.
 */
#include "core/profile/ProfileReports.h"

#include "core/GameManager.h"
#include "core/catalogue/GameData.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/base/Text.h"
#include "platform/device/DeviceProfile.h"
#include "services/ads/AdsManager.h"
#include "services/game_services/GameServices.h"

namespace ProfileReports {
namespace {

// Places in GameServices.json.
enum Leaderboard { HIGHEST_ROUND, ONLINE_WINS };
// The values are indexes into the table, from `FIRST_WIN` at 0 to `HATTRICK` at 13. Inserting or
// reordering one here without the same change there would credit the wrong achievement.
enum Achievement {
    FIRST_WIN,
    FIRST_ONLINE_WIN,
    SOME_ONLINE_WINS,
    MANY_ONLINE_WINS,
    SOME_STARS,
    MANY_STARS,
    MOST_STARS,
    LAST_ROUND,
    SPRINT_KART,
    SUPER_KART,
    HELMETS,
    AD_GEMS,
    DRIVERS,
    HATTRICK,
};

constexpr int LAST_ROUND_NUMBER = 300;

template <class Item>
int CountOwned(const std::vector<std::shared_ptr<Item>>& items) {
    return static_cast<int>(std::ranges::count_if(items, [](const auto& item) { return item->Purchased(); }));
}

int HighestRoundReached(const PlayerSettings& profile, int maxRoundPlayable) {
    const auto round = RoundDatabase::Instance()->GetHighestAvailableRound();
    // The tutorial, or having no available round, counts as round 1. Otherwise the round is held
    // to the playable range: round 12 with a maximum of 10 gives 10.
    return round && !profile.tutorialActive ? Math::Clamp(round->roundNumber(), 1, maxRoundPlayable) : 1;
}

}  // namespace

std::vector<Record> GameServiceRecords(const PlayerSettings& profile, int maxRoundPlayable) {
    std::vector<Record> records;
    const auto score = [&](Leaderboard id, int value) { records.push_back({Record::Kind::Leaderboard, id, value}); };
    // Adds a record even for 0 steps, unlike `completedIf`, which adds nothing until the condition
    // holds.
    const auto progress = [&](Achievement id, int steps) {
        records.push_back({Record::Kind::AchievementProgress, id, steps});
    };
    const auto completedIf = [&](Achievement id, bool earned) {
        // A completed achievement has no steps to tell, so its value is a plain 0.
        if (earned) records.push_back({Record::Kind::AchievementCompleted, id, 0});
    };

    const int highestRound = HighestRoundReached(profile, maxRoundPlayable);
    const int onlineWins = profile.multiplayerWinsCount;
    score(HIGHEST_ROUND, highestRound);
    // The round score is at least 1 and is reported every time; a player without online wins gets
    // no entry for them.
    if (onlineWins > 0) score(ONLINE_WINS, onlineWins);

    completedIf(FIRST_WIN, profile.singleplayer1stPlaceCount > 0);
    completedIf(FIRST_ONLINE_WIN, onlineWins > 0);
    // Related achievements receive the same total, and no threshold is applied here: 12 wins give
    // two records of 12 steps.
    for (const Achievement id : {SOME_ONLINE_WINS, MANY_ONLINE_WINS}) progress(id, onlineWins);
    for (const Achievement id : {SOME_STARS, MANY_STARS, MOST_STARS}) progress(id, profile.NumberOfStars());
    // Tests the clamped round, so it cannot be earned while `maxRoundPlayable` is below 300.
    completedIf(LAST_ROUND, highestRound >= LAST_ROUND_NUMBER);
    completedIf(SPRINT_KART, CountOwned(GameData::KartsOf(KartData::KartGenType::Sprint)) > 0);
    completedIf(SUPER_KART, CountOwned(GameData::KartsOf(KartData::KartGenType::Super)) > 0);
    // Steps are the number owned now, not the number ever bought.
    progress(HELMETS, CountOwned(GameData::CosmeticsOf(CosmeticData::CosmeticType::Helmet)));
    progress(AD_GEMS, profile.adGemsCollected);
    progress(DRIVERS, CountOwned(GameData::drivers()));
    completedIf(HATTRICK, profile.hattricks > 0);
    return records;
}

std::vector<std::pair<std::string, std::string>> AnalyticsUserProperties(const PlayerSettings& profile) {
    using std::to_string;
    using Text::TrueOrFalse;
    // May be null, in which case the round is sent as 0. If no round has been picked, this call
    // settles on the furthest unlocked and the profile keeps it.
    const auto round = profile.currentRound();
    // Several values come from outside the profile, so a game manager must exist for the sound
    // entry. The sensitivity uses `fmt::format` because `to_string` pads a float to six decimals:
    // 0.5 is sent as "0.5", not "0.500000".
    return {
        {"coins", to_string(profile.coins())},
        {"stars", to_string(profile.NumberOfStars())},
        {"current_round", to_string(round ? round->overallRoundNumber : 0)},
        {"race_count_SP", to_string(profile.singleplayerRaceCount)},
        {"race_count_MP", to_string(profile.multiplayerRaceCount)},
        {"race_wins_SP", to_string(profile.singleplayer1stPlaceCount)},
        {"race_wins_MP", to_string(profile.multiplayerWinsCount)},
        {"coin_doubler", TrueOrFalse(profile.coinDoubler)},
        {"provided_rating", TrueOrFalse(profile.hasProvidedRating)},
        {"allow_intersttial_ads", TrueOrFalse(AdsManager::interstitialAdsEnabled)},
        {"selected_kart", profile.selectedKartKey},
        {"selected_driver", profile.selectedDriverKey},
        {"controls", to_string(static_cast<int>(profile.panel.controlsState))},
        {"sound", TrueOrFalse(GameManager::Instance()->AudioEnabled())},
        {"game_services", TrueOrFalse(!GameServices::playerOptedOut())},
        {"music", TrueOrFalse(profile.musicState())},
        {"cloud_saving", TrueOrFalse(profile.panel.cloudSavingState)},
        {"steering_sensitivity", fmt::format("{}", profile.panel.steeringSensitivity)},
        {"pedal_pressure", to_string(profile.panel.pedalPressurePercent())},
        {"graphics_API", DeviceProfile::Current().graphicsApi},
    };
}

}  // namespace ProfileReports
