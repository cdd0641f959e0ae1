#pragma once

#include <memory>
#include <vector>

#include "core/CoreFwd.h"

/// A new record of everybody in the room, by actor number; empty outside a room.
[[nodiscard]] std::vector<std::shared_ptr<PlayerInfo>> RoomPlayers();
