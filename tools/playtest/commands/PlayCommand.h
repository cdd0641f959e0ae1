#pragma once

#include "playtest/PlayedGame.h"

/// Starts the game and runs a script ("-" is standard input); docs/playtest.md lists the steps.
/// With `strict`, a logged warning fails the script too.
[[nodiscard]] bool RunPlayCommand(const PlayedGame::Options& options, const std::string& scriptFile, bool strict);
