#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Texture;

/// Other players known to the local one, for the sidebar, the map's portraits and the name tags.
/// No feed is connected, so it stays empty unless somebody fills it.
namespace SocialFriends {

/// One other player, as the feed describes them.
struct PlayerData {
    int roundNum = 0;  ///< the round reached; 0 or less when it is not known
    std::string playerId;
    bool isFriend = false;
    std::string alias;        ///< for the sidebar and name tags
    std::string displayName;  ///< for the map

    /// In the data folder; empty for an id that could lead out of it.
    [[nodiscard]] std::string profilePhotoPath() const;
    [[nodiscard]] bool hasProfilePhoto() const;
    /// Decoded anew each time; null when the file is missing or no picture.
    [[nodiscard]] std::shared_ptr<const Texture> profilePhoto() const;
};

/// A player's entry on the leaderboard of the highest round reached.
struct ScoreData {
    std::string playerId;
    std::int64_t value = 0;  ///< a round number
};

inline std::vector<PlayerData> playerCache;  ///< in the order of arrival
inline bool initialized = false;

void Init();
/// A player who is given again replaces the old entry and moves to the end.
void AddPlayersToCache(const std::vector<PlayerData>& players);
/// Sets the rounds that known players have reached, within the map.
void OnReceivedScores(const std::vector<ScoreData>& scores);

}  // namespace SocialFriends
