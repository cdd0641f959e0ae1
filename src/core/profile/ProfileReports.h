#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/CoreFwd.h"

/// What the outside services are told about the player.
namespace ProfileReports {

/// One call to the game services.
struct Record {
    enum class Kind { Leaderboard, AchievementCompleted, AchievementProgress };

    Kind kind = Kind::Leaderboard;
    int id = 0;     ///< the index into the game-services table
    int value = 0;  ///< the score, or the steps completed

    bool operator==(const Record&) const = default;
};

/// Every score and achievement that the profile has earned, in the order in which they are reported.
[[nodiscard]] std::vector<Record> GameServiceRecords(const PlayerSettings& profile, int maxRoundPlayable);

/// The analytics user properties as names and texts, in the order in which they are sent.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> AnalyticsUserProperties(const PlayerSettings& profile);

}  // namespace ProfileReports
