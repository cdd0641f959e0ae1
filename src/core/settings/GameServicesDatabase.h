#pragma once

#include <string>
#include <vector>

class Fields;

namespace PellomarKit {

/// One leaderboard, under its identifiers in the two stores' game services.
struct LeaderboardData {
    std::string name;
    std::string key_ios;
    std::string key_android;

    /// The identifier for this device: Android's on anything but iOS.
    [[nodiscard]] const std::string& Id() const;
    void Declare(Fields& fields);
};

/// One achievement, under its identifiers in the two stores' game services, and the player's progress on it.
struct AchievementData {
    std::string name;
    std::string description;
    std::string key_ios;
    std::string key_android;
    int increments = 0;      ///< steps to complete it; 0 when it is earned in one go
    bool hidden = false;     ///< left out of the list that players see
    int completedSteps = 0;  ///< stored in the profile

    /// The identifier for this device: Android's on anything but iOS.
    [[nodiscard]] const std::string& Id() const;
    /// 0..100 for `current` steps; always 100 without increments.
    [[nodiscard]] float GetPercentCompleted(float current) const;
    void Declare(Fields& fields);
};

/// The achievements and leaderboards, which the game addresses by position. See `GameServices::Database`.
struct GameServicesDatabase {
    static constexpr const char* DataInstanceName = "GameServices";

    void Declare(Fields& fields);

    std::vector<AchievementData> achievements;
    std::vector<LeaderboardData> leaderboards;
};

}  // namespace PellomarKit

using PellomarKit::GameServicesDatabase;
