/*
 * Plays a career through CareerPlayer and turns its outcomes into JSON lines and totals.
 * RunCareerCommand owns the game and hands ReportRound to PlayCareer, so each round is printed as
 * it ends and stays in the output if a later one throws. The summary line follows only when
 * PlayCareer returns, after the last round asked for or after a failed one.
 */
#include "playtest/career/CareerCommand.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>

#include "core/rounds/RoundDatabase.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "playtest/Report.h"

namespace {

void ReportRound(const RoundOutcome& outcome) {
    Report({{"round", outcome.round},
            {"mode", outcome.mode},
            {"track", outcome.track},
            {"bought", outcome.bought},
            {"kart", outcome.kart},
            {"tries", outcome.tries},
            {"position", outcome.position},
            {"raceTime", Rounded(outcome.raceTime)},
            {"stars", outcome.stars},
            {"coins", outcome.coins},
            {"gems", outcome.gems}});
}

int RoundsAskedFor(const CareerRequest& request) {
    const int length = static_cast<int>(RoundDatabase::Instance()->AllRounds.size());
    // An empty optional never compares greater than a number, so an unset lastRound passes here
    // and becomes the full length below.
    if (request.lastRound > length) throw PlaytestFailure(fmt::format("the career has only {} rounds", length));
    return request.lastRound.value_or(length);
}

}  // namespace

CareerSummary PlayCareer(PlayedGame& game, const CareerRequest& request,
                         const std::function<void(const RoundOutcome&)>& onRound) {
    game.WaitForText("PLAY");
    CareerSummary summary{.roundsTotal = RoundsAskedFor(request)};
    std::set<std::string> tracks;
    int lastPurchase = 1;
    try {
        CareerPlayer player(game, request.skill);
        player.PlayTutorial();
        while (summary.roundsPassed < summary.roundsTotal) {
            const RoundOutcome outcome = player.PlayNextRound();
            onRound(outcome);
            tracks.insert(outcome.track);
            summary.stars += outcome.stars;
            summary.retries += outcome.tries - 1;
            // Measured before lastPurchase moves on, so a buying round closes its own gap.
            // Purchases in rounds 3 and 8 give 5; stopping at round 10 without another adds only a
            // gap of 2, and 5 remains.
            summary.longestSaving = std::max(summary.longestSaving, outcome.round - lastPurchase);
            if (!outcome.bought.empty()) lastPurchase = outcome.round;
            // No stars after the last try means that the round was failed. Its tries and track are
            // already counted but roundsPassed is not, which is how RunCareerCommand comes to
            // return false.
            if (outcome.stars == 0) break;
            ++summary.roundsPassed;
        }
    } catch (const PlaytestFailure& failure) {
        throw PlaytestFailure(fmt::format("after {} rounds, {}. On screen: [{}]", summary.roundsPassed, failure.what(),
                                          Text::Join(PlayedGame::VisibleTexts(), " | ")));
    }
    summary.tracks = static_cast<int>(tracks.size());
    return summary;
}

bool RunCareerCommand(const PlayedGame::Options& options, const CareerRequest& request) {
    PlayedGame game(options);
    const CareerSummary summary = PlayCareer(game, request, ReportRound);
    Report({{"roundsPassed", summary.roundsPassed},
            {"roundsTotal", summary.roundsTotal},
            {"stars", summary.stars},
            {"tracks", summary.tracks},
            {"retries", summary.retries},
            {"longestSaving", summary.longestSaving},
            {"warnings", Log::WarningCount()},
            {"peakRssMb", Rounded(PeakRssMb())}});
    return summary.roundsPassed == summary.roundsTotal;
}
