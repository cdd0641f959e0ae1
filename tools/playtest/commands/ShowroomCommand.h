#pragma once

#include <string>

#include "playtest/PlayedGame.h"

struct ShowroomOptions {
    std::string shotsFolder;
    float turn = 145.0f;  ///< degrees; 0 shows everything from behind, as in a race, and 180 from the front
};

/// Saves contact sheets of the catalogue's karts, drivers and cosmetics, and of every clip, as the game draws them.
[[nodiscard]] bool RunShowroomCommand(const PlayedGame::Options& gameOptions, const ShowroomOptions& options);
