/*
 * Races one round with a frame meter attached, and reports the outcome of the race followed by the
 * meter's figures. A PlaytestFailure on the way is not caught here, so in that case no report is
 * written.
 */
#include "playtest/race/RaceCommand.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "playtest/Report.h"

namespace {

std::vector<double> AllRounded(const std::vector<float>& times) {
    std::vector<double> rounded;
    std::ranges::transform(times, std::back_inserter(rounded), Rounded);
    return rounded;
}

}  // namespace

bool RunRaceCommand(const PlayedGame::Options& options, const RaceRequest& request, bool timesPasses) {
    PlayedGame game(options);
    // Made here and handed to the race, because its samples are needed again once the race is
    // over. The other RunTestRace keeps its meter to itself.
    FrameMeter meter(game, timesPasses);
    const RaceResult result = RunTestRace(game, request, meter);

    // The keys keep the order in which they are listed. The hash goes in as text of sixteen hex
    // digits, since many JSON readers hold numbers as doubles and would lose the low bits of a
    // 64-bit value.
    nlohmann::ordered_json report{{"round", request.round},
                                  {"mode", result.mode},
                                  {"track", result.track},
                                  {"kart", result.kart},
                                  {"karts", result.karts},
                                  {"finished", result.finished},
                                  {"position", result.position},
                                  {"stars", result.stars},
                                  {"coinsCollected", result.coins},
                                  {"coinTimes", AllRounded(result.coinTimes)},
                                  {"raceTime", Rounded(result.raceTime)},
                                  {"lapTimes", AllRounded(result.lapTimes)},
                                  {"redrops", result.player.redrops},
                                  {"wallHits", result.player.wallHits},
                                  {"botRedrops", result.bots.redrops},
                                  {"botWallHits", result.bots.wallHits},
                                  {"botLongestScrape", Rounded(result.bots.longestScrape)},
                                  {"botRaceTimes", AllRounded(result.botRaceTimes)},
                                  {"warnings", Log::WarningCount()},
                                  {"stateHash", fmt::format("{:016x}", result.stateHash)}};
    meter.AddTo(report);
    Report(report);
    // A driver who gives up still gets a full report; only the return value tells the two apart.
    return result.finished;
}
