#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/render/Graphics.h"

class PlayedGame;

/// Runs the frames of a race, and measures them by the wall clock.
class FrameMeter {
public:
    /// With `timesPasses`, each pass of drawing is waited for and timed apart, which makes every frame slower.
    explicit FrameMeter(PlayedGame& game, bool timesPasses = false) : game(game), timesPasses(timesPasses) {}

    /// Runs, unseen, until the karts stand on the grid. Throws `PlaytestFailure` if they never do.
    void RunLoading();
    /// When the game draws, every few frames go undrawn, so that the simulation can be timed on its own.
    void RunFrame();

    void AddTo(nlohmann::ordered_json& report) const;

private:
    using PassTimes = std::array<double, Graphics::PASS_COUNT>;

    /// The median of each pass, and its mean over the slowest hundredth of the frames, which says what makes them slow.
    void AddPassesTo(nlohmann::ordered_json& report) const;

    PlayedGame& game;
    bool timesPasses;
    double loadMs = 0.0;
    std::vector<double> simMs, frameMs;
    std::vector<int> triangles, drawCalls;
    std::vector<PassTimes> passMs;  ///< of each drawn frame, while passes are timed
    std::vector<double> drawnAt;    ///< seconds since the grid, of each drawn frame
    double gridTime = 0.0;
};
