// The director's rules: when a race ends, and what it earns.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/rounds/Round.h"
#include "core/util/floatExtensions.h"
#include "engine/base/Log.h"
#include "race/RaceManager.h"

namespace {

// Stars are counted from 1 and `starObjectives` from 0, so a round needs this many objectives for
// the lookup below to stay in range.
constexpr int MAX_STARS = RoundSaveData::MAX_STARS;

/// Times are judged to the hundredth, as they are shown.
float RoundTime(float seconds) {
    Log::Info("totalTime = {}", seconds);
    // The division is done in double and narrowed once, so 4512 hundredths become the float of
    // 45.12 and a time that ties with its limit still earns the star.
    const auto rounded = static_cast<float>(floatExtensions::Hundredths(seconds) / 100.0);
    Log::Info("after proc totalTime = {}", rounded);
    return rounded;
}

// Tries the top star first and stops at the first objective that holds. The lower ones are then
// not looked at, so meeting the third alone gives 3.
template <class Holds>
int HighestObjective(const Round& round, Holds holds) {
    for (int stars = MAX_STARS; stars > 0; --stars) {
        if (holds(round.starObjectives[stars - 1])) return stars;
    }
    return 0;
}

}  // namespace

int RaceManager::GetAwardedStars(const Round& round, const Racer& player) {
    switch (round.mode) {
        case Round::Mode::Conventional:
        case Round::Mode::Multiplayer:
            // A smaller place is better: with objectives 3, 2, 1 a second place fails the third
            // star, passes the second and earns 2.
            return HighestObjective(round, [&](float place) { return player.racePosition <= Math::ToInt(place); });
        case Round::Mode::QualifyTime:
        case Round::Mode::ObstacleCourse: {
            const float time = RoundTime(player.TotalRaceTime);
            return HighestObjective(round, [time](float limit) { return time <= limit; });
        }
        case Round::Mode::CollectCoins:
            return HighestObjective(round, [&](float coins) { return player.NumCoinsCollected >= Math::ToInt(coins); });
        case Round::Mode::BeatTheClock: {
            // Not clamped at 0, unlike GetCountdownTimeRemaining. With 60 seconds on the clock and
            // 48.5 used, 11.5 are left, which meets an objective of 10 but not one of 15.
            const float timeLeft = RoundTime(round.countDownTime - player.TotalRaceTime);
            return HighestObjective(round, [timeLeft](float needed) { return timeLeft >= needed; });
        }
        case Round::Mode::PracticeLaps: break;
    }
    return 0;
}

int RaceManager::GetAwardCoins(std::span<const int> rewards, int existingStars, int newStars) {
    // Entry i pays for star i + 1, so the sum runs from the old star count up to the new one. With
    // rewards 10, 20, 30, going from 1 star to 3 pays 20 + 30 = 50. Both ends are kept inside the
    // span, and a result that is no better gives an empty range and 0.
    const int end = std::min({newStars, MAX_STARS, static_cast<int>(rewards.size())});
    const int first = std::max(existingStars, 0);
    return first < end ? std::accumulate(rewards.begin() + first, rewards.begin() + end, 0) : 0;
}

float RaceManager::GetCountdownTimeRemaining(const Racer& racer) const {
    return currentRoundInfo ? std::max(currentRoundInfo->countDownTime - racer.TotalRaceTime, 0.0f) : 0.0f;
}

bool RaceManager::HasCrossedFinishLine(int currentLap) const {
    // The first crossing, off the grid, already makes the lap counter 1. A round of 3 laps is
    // therefore over when the counter reaches 4.
    return currentRoundInfo && currentLap > currentRoundInfo->numberOfLaps;
}

// Covers only the modes that can end between two crossings of the line; the others answer false
// here whatever their clock says. The round must be set before the call.
bool RaceManager::HasModeEndedFor(const Racer& player) const {
    const bool outOfTime = GetCountdownTimeRemaining(player) <= 0.0f;
    switch (currentRoundInfo->mode) {
        case Round::Mode::BeatTheClock: return outOfTime;
        // With all stars reached there is nothing more to earn, so the race need not wait for the
        // clock.
        case Round::Mode::CollectCoins: return outOfTime || GetAwardedStars(*currentRoundInfo, player) == MAX_STARS;
        default: return false;
    }
}
