#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

class PlayedGame;

/// Runs the frames of a race, and measures them by the wall clock.
class FrameMeter {
public:
    explicit FrameMeter(PlayedGame& game) : game(game) {}

    /// Runs, unseen, until the karts stand on the grid. Throws `PlaytestFailure` if they never do.
    void RunLoading();
    /// When the game draws, every few frames go undrawn, so that the simulation can be timed on its own.
    void RunFrame();

    void AddTo(nlohmann::ordered_json& report) const;

private:
    PlayedGame& game;
    double loadMs = 0.0;
    std::vector<double> simMs, frameMs;
    std::vector<int> triangles, drawCalls;
};
