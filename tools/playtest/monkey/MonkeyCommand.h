#pragma once

#include <optional>

#include "playtest/PlayedGame.h"

struct MonkeyOptions {
    float minutes = 0.0f;
    std::optional<int> coins;  ///< to start with, so that the shop gets its share
    bool strict = false;       ///< a logged warning is a failure too
};

/// Plays at random and reports where that led. True if the game stood it.
[[nodiscard]] bool RunMonkeyCommand(const PlayedGame::Options& options, const MonkeyOptions& request);
