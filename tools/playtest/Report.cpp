/*
 * Gathers the game's state and the process's memory use, and prints results as JSON lines.
 * GameState can be called before a profile is loaded, as it then falls back to defaults.
 */
#include "playtest/Report.h"

#include <sys/resource.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/catalogue/karts/KartData.h"
#include "core/profile/PlayerSettings.h"
#include "engine/base/Log.h"
#include "engine/input/Lifecycle.h"
#include "engine/scene/loading/Scenes.h"
#include "playtest/PlayedGame.h"
#include "race/RaceManager.h"

void Report(const nlohmann::ordered_json& result) {
    // An indent of -1 keeps the object on one line, invalid UTF-8 is replaced instead of throwing,
    // and endl flushes so that a reading program gets each result at once.
    std::cout << result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

nlohmann::ordered_json GameState() {
    static const PlayerSettings notLoadedYet;
    const PlayerSettings& profile = PlayerSettings::Local() ? *PlayerSettings::Local() : notLoadedYet;
    const auto kart = PlayerSettings::Local() ? profile.Kart() : nullptr;
    std::vector<int> pips;
    // Without a kart the list stays empty, and is reported as such.
    if (kart) std::ranges::transform(kart->upgrades, std::back_inserter(pips), &Upgrade::Pips);
    return {{"scene", Scenes::ActiveName()},
            {"raceState", PlayerSettings::Local() ? RaceManager::Instance().currentState() : ""},
            {"coins", profile.coins()},
            {"gems", profile.gems()},
            {"stars", profile.NumberOfStars()},
            {"tutorial", profile.tutorialActive},
            {"kart", kart ? kart->displayName : ""},
            {"pips", pips},
            {"warnings", Log::WarningCount()},
            {"quitting", Lifecycle::quitRequested},
            {"texts", PlayedGame::VisibleTexts()}};
}

double Rounded(double value) {
    // For example, 1.23456 becomes 1234.56, then 1235, then 1.235.
    return std::round(value * 1000.0) / 1000.0;
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes, so 204800 gives 200.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
