#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/CoreFwd.h"
#include "platform/multiplayer/PlayerProperties.h"

/// One racer as other players see them: the base of the local profile, and the record of each player in a room.
class PlayerInfo {
public:
    PlayerInfo() = default;
    PlayerInfo(const PlayerProperties& properties, bool isLocal, int networkId);

    /// Null only for an empty key: an unknown generation reads as the first, and an unknown kart as its first kart.
    [[nodiscard]] static std::shared_ptr<KartData> GetKartFromKey(std::string_view key);
    /// Null when the catalogue has no such driver.
    [[nodiscard]] static std::shared_ptr<DriverData> GetDriverFromKey(std::string_view key);

    /// What a player publishes to the room. The cosmetics are those on this device's catalogue records.
    [[nodiscard]] PlayerProperties GetHashTable() const;
    /// Unknown keys are ignored, and fields without an entry keep their values. The name and the number are made fit
    /// to show.
    void SetFromHashTable(const PlayerProperties& properties);

    /// The catalogue's own records, looked up by key at each call.
    [[nodiscard]] std::shared_ptr<KartData> Kart() const { return GetKartFromKey(selectedKartKey); }
    [[nodiscard]] std::shared_ptr<DriverData> Driver() const { return GetDriverFromKey(selectedDriverKey); }
    /// New clones, dressed and numbered as this racer's; null when the key does not resolve.
    [[nodiscard]] std::shared_ptr<KartData> RemoteKart() const;
    [[nodiscard]] std::shared_ptr<DriverData> RemoteDriver() const;

    /// Compares who the racer is, not where they sit: `IsLocal` and `NetworkID` do not count.
    bool operator==(const PlayerInfo& other) const;

    std::string name = "Player";
    std::string selectedKartKey;
    std::string selectedDriverKey;
    std::string kartCosmetics;  ///< save keys joined by "~"; empty in the local profile, whose records wear them
    std::string driverCosmetics;
    int driverRaceNumber = 0;
    std::string gameCenterID;  ///< the game services' id of the player
    bool IsLocal = false;
    int NetworkID = 0;  ///< the player's number in the room
};
