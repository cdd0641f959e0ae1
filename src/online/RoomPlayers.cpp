/*
 * Builds the list afresh from the client's player table on each call, so callers hold a snapshot
 * that later joins do not extend.
 */
#include "online/RoomPlayers.h"

#include "core/profile/PlayerInfo.h"
#include "platform/multiplayer/MultiplayerClient.h"

std::vector<std::shared_ptr<PlayerInfo>> RoomPlayers() {
    const MultiplayerClient& client = MultiplayerClient::Instance();
    std::vector<std::shared_ptr<PlayerInfo>> records;
    for (const auto& [actor, properties] : client.players()) {
        records.push_back(std::make_shared<PlayerInfo>(properties, actor == client.localActor(), actor));
    }
    return records;
}
