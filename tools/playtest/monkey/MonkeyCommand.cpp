/*
 * Runs a random playtest from the first menu to the report. After each act of the monkey the
 * minder checks the game, until the minutes are up or a PlaytestFailure ends the loop. Either way
 * the report is written, with the counts reached so far.
 */
#include "playtest/monkey/MonkeyCommand.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/input/Lifecycle.h"
#include "engine/scene/Time.h"
#include "playtest/Report.h"
#include "playtest/monkey/GameMinder.h"
#include "playtest/monkey/Monkey.h"

namespace {

constexpr double SECONDS_A_MINUTE = 60.0;

bool MenusAreUp() {
    return GameManager::Instance() && GameManager::Instance()->state != GameManager::State::Undefined;
}

}  // namespace

bool RunMonkeyCommand(const PlayedGame::Options& options, const MonkeyOptions& request) {
    // The engine's tick count doubles as the monkey's seed, and the report repeats it so that the
    // run can be asked for again.
    const int seed = options.game.engine.systemTickCount;
    PlayedGame game(options);
    game.WaitUntil(MenusAreUp, "the menus");
    if (request.coins) PlayerSettings::Local()->SetCoins(*request.coins);

    Monkey monkey(game, seed);
    GameMinder minder(game);
    int acts = 0;
    // Stays null unless a failure is caught, which is also what the return value goes by.
    nlohmann::ordered_json failure;
    try {
        // An act that fails its check leaves before the increment, so only acts that passed are
        // counted.
        for (; Time::unscaledTime() < request.minutes * SECONDS_A_MINUTE; ++acts) {
            monkey.Act();
            minder.Check();
            if (request.strict && Log::WarningCount() > 0) throw PlaytestFailure("a warning was logged");
            // The monkey is not let off so easily.
            Lifecycle::quitRequested = false;
        }
    } catch (const PlaytestFailure& fault) {
        failure = fault.what();
    }

    nlohmann::ordered_json report{{"seed", seed},
                                  {"failure", failure},
                                  {"minutes", Rounded(Time::unscaledTime() / SECONDS_A_MINUTE)},
                                  {"acts", acts},
                                  {"races", minder.races},
                                  {"racesFinished", minder.racesFinished},
                                  {"screens", minder.screensSeen},
                                  {"peakRssMb", Rounded(PeakRssMb())}};
    report.update(GameState());
    Report(report);
    return failure.is_null();
}
