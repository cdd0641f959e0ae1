#pragma once

#include "playtest/PlayedGame.h"
#include "playtest/race/TestRace.h"

/// Races one round and reports how it went. True if the driver finished.
[[nodiscard]] bool RunRaceCommand(const PlayedGame::Options& options, const RaceRequest& request);
