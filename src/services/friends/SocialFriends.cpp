/*
 * Keeps the cache of other players and finds their photos on disk. Scores only update players
 * already in the cache, so AddPlayersToCache has to run before OnReceivedScores.
 */
#include "services/friends/SocialFriends.h"

#include <algorithm>
#include <filesystem>

#include "core/GameManager.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/math/Math.h"
#include "engine/render/resources/Texture.h"
#include "platform/device/System.h"

namespace SocialFriends {

namespace {

// The level map holds a node for each round that can be played, so a score beyond that would put a friend off it.
int RoundsOnTheMap() {
    const RoundDatabase* rounds = RoundDatabase::Instance();
    const GameManager* game = GameManager::Instance();
    if (!rounds || !game) return 1;
    // With 120 rounds of which 80 are playable this gives 80. It is never below 1, so the range
    // used for clamping scores cannot be empty.
    return std::max(1, std::min(static_cast<int>(rounds->AllRounds.size()), game->maxRoundPlayable));
}

}  // namespace

std::string PlayerData::profilePhotoPath() const {
    // The length of 3 is given because the set contains a null character, at which a plain literal
    // would end.
    if (playerId.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return {};
    std::string fileName = playerId + ".png";
    // Windows does not allow a colon in a file name, so the id "G:12" looks for "G12.png".
    std::erase(fileName, ':');
    return System::dataFolder + "/" + fileName;
}

bool PlayerData::hasProfilePhoto() const {
    // With an error code the check returns false instead of throwing, also for the empty path of a
    // rejected id.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(profilePhotoPath(), unreadable);
}

std::shared_ptr<const Texture> PlayerData::profilePhoto() const {
    if (!hasProfilePhoto()) return nullptr;
    try {
        return Texture::Load({playerId, playerId, profilePhotoPath()});
    } catch (const ContentError&) {
        return nullptr;
    }
}

void Init() {
    playerCache.clear();
    initialized = true;
}

void AddPlayersToCache(const std::vector<PlayerData>& players) {
    for (const PlayerData& player : players) {
        // The old entry goes with its round, so a score received earlier is replaced by whatever
        // round the new entry carries. If one batch names a player twice, the later entry stays.
        std::erase_if(playerCache, [&](const PlayerData& cached) { return cached.playerId == player.playerId; });
        playerCache.push_back(player);
    }
}

void OnReceivedScores(const std::vector<ScoreData>& scores) {
    const int lastRound = RoundsOnTheMap();
    for (const ScoreData& score : scores) {
        const auto player = std::ranges::find(playerCache, score.playerId, &PlayerData::playerId);
        // A score of 0 or less leaves the known round as it was.
        if (player == playerCache.end() || score.value <= 0) continue;
        // With 80 rounds on the map, a score of 95 becomes 80.
        player->roundNum = Math::Clamp(Math::RoundToInt(static_cast<float>(score.value)), 1, lastRound);
    }
}

}  // namespace SocialFriends
