#pragma once

#include "playtest/PlayedGame.h"
#include "playtest/career/CareerPlayer.h"

struct CareerRequest {
    Skill skill = Skill::Casual;
    std::optional<int> lastRound;  ///< the career's last by default
};

struct CareerSummary {
    int roundsPassed = 0;
    int roundsTotal = 0;  ///< that were asked for
    int stars = 0;
    int tracks = 0;  ///< distinct
    int retries = 0;
    int longestSaving = 0;  ///< the most rounds from one purchase to the next, or to the end
};

/// Plays the tutorial and then every round in turn, until one is failed. `onRound` hears of each as it ends.
CareerSummary PlayCareer(PlayedGame& game, const CareerRequest& request,
                         const std::function<void(const RoundOutcome&)>& onRound);

/// Reports each round and then the summary. True if every round was passed.
[[nodiscard]] bool RunCareerCommand(const PlayedGame::Options& options, const CareerRequest& request);
