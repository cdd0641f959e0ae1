#pragma once

#include <string>
#include <vector>

#include "playtest/PlayedGame.h"

struct CircuitsOptions {
    std::vector<std::string> names;  ///< every circuit when empty
    std::string look = "Day";        ///< after the name of the circuit's environment, or a whole name under "Looks/"
    std::string shotsFolder;         ///< no pictures when empty
    int views = 5;                   ///< from the road, spread round the lap
    bool reversed = false;
};

/// Builds circuits as a race would, checks them, and photographs them from the road and from above.
[[nodiscard]] bool RunCircuitsCommand(const PlayedGame::Options& gameOptions, const CircuitsOptions& options);
