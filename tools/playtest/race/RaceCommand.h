#pragma once

#include "playtest/PlayedGame.h"
#include "playtest/race/TestRace.h"

/// Races one round and reports how it went. True if the driver finished. `timesPasses` as `FrameMeter` has it.
[[nodiscard]] bool RunRaceCommand(const PlayedGame::Options& options, const RaceRequest& request, bool timesPasses);
