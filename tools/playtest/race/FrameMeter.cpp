#include "playtest/race/FrameMeter.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/render/Graphics.h"
#include "playtest/PlayedGame.h"
#include "playtest/Report.h"
#include "playtest/Timings.h"
#include "race/RaceManager.h"

namespace {

constexpr std::size_t UNDRAWN_EVERY = 4;

double TimeStep(PlayedGame& game, bool draw) {
    return MillisecondsOf([&] { game.Step(draw); });
}

double Sum(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0);
}

}  // namespace

void FrameMeter::RunLoading() {
    const double deadline = Time::unscaledTime() + PlayedGame::PATIENCE;
    while (Time::unscaledTime() < deadline) {
        const double spent = TimeStep(game, false);
        const std::string& state = RaceManager::Instance().currentState();
        if (state == "LoadingRace" || state == "WaitingForPlayers" || state == "StartingGrid") loadMs += spent;
        if (state == "StartingGrid") return;
    }
    throw PlaytestFailure("the race never reached its starting grid");
}

void FrameMeter::RunFrame() {
    const bool draw = game.drawsEveryFrame() && (simMs.size() + frameMs.size()) % UNDRAWN_EVERY != 0;
    (draw ? frameMs : simMs).push_back(TimeStep(game, draw));
    if (!draw) return;
    triangles.push_back(Graphics::Current()->stats().triangles);
    drawCalls.push_back(Graphics::Current()->stats().drawCalls);
}

void FrameMeter::AddTo(nlohmann::ordered_json& report) const {
    const double gameMs = 1000.0 * game.frameSeconds() * static_cast<double>(simMs.size() + frameMs.size());
    report["loadMs"] = Rounded(loadMs);
    report["simMsP50"] = Rounded(Percentile(simMs, 50));
    report["simMsP99"] = Rounded(Percentile(simMs, 99));
    report["speedup"] = Rounded(gameMs / (Sum(simMs) + Sum(frameMs)));
    report["peakRssMb"] = Rounded(PeakRssMb());
    if (frameMs.empty()) return;
    report["firstFrameMs"] = Rounded(frameMs.front());
    report["frameMsP50"] = Rounded(Percentile(frameMs, 50));
    report["frameMsP99"] = Rounded(Percentile(frameMs, 99));
    report["floorMs"] = Rounded(Graphics::Current()->MeasureFloorMs());
    report["triangles"] = Percentile(triangles, 50);
    report["drawCalls"] = Percentile(drawCalls, 50);
}
