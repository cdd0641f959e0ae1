/*
 * Steps the game and keeps the wall-clock cost of each step, for a summary at the end. RunLoading
 * comes first, as it sets the grid time and switches on the timing of passes; RunFrame then
 * collects samples, and AddTo condenses them. The lists about drawn frames grow together, so one
 * index means the same frame in each of them.
 */
#include "playtest/race/FrameMeter.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/scene/Time.h"
#include "playtest/PlayedGame.h"
#include "playtest/Report.h"
#include "playtest/Timings.h"
#include "race/RaceManager.h"

namespace {

constexpr std::size_t UNDRAWN_EVERY = 4;
constexpr std::size_t SLOWEST_PERCENT = 1;
// Paired with the measured passes by index alone, so the order here has to follow that of
// Graphics.
constexpr std::array<const char*, Graphics::PASS_COUNT> PASS_NAMES{"prepare", "survey", "shadowMap", "groundShadows",
                                                                   "clear",   "opaque", "backdrop",  "transparent",
                                                                   "painted", "cover"};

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
        // The state is read after the step, so the step that arrives at the grid still counts as
        // loading, while those spent in earlier states do not.
        if (state == "LoadingRace" || state == "WaitingForPlayers" || state == "StartingGrid") loadMs += spent;
        if (state != "StartingGrid") continue;
        gridTime = Time::unscaledTime();
        // Switched on only now, so that waiting for each pass does not slow the loading being
        // measured.
        if (timesPasses) Graphics::Current()->TimePasses(true);
        return;
    }
    throw PlaytestFailure("the race never reached its starting grid");
}

void FrameMeter::RunFrame() {
    // The two sizes together are the number of frames so far: frames 0, 4 and 8 go undrawn, and 1,
    // 2 and 3 are drawn. If the game does not draw every frame, all of them land in simMs.
    const bool draw = game.drawsEveryFrame() && (simMs.size() + frameMs.size()) % UNDRAWN_EVERY != 0;
    (draw ? frameMs : simMs).push_back(TimeStep(game, draw));
    if (!draw) return;
    const Graphics::FrameStats stats = Graphics::Current()->stats();
    triangles.push_back(stats.triangles);
    drawCalls.push_back(stats.drawCalls);
    if (!timesPasses) return;
    passMs.push_back(stats.passMs);
    drawnAt.push_back(Time::unscaledTime() - gridTime);
}

void FrameMeter::AddTo(nlohmann::ordered_json& report) const {
    // Game time that was played, set against the time it took: 600 frames of a sixtieth of a
    // second are 10000 ms, and if stepping them took 2500 ms the speedup is 4.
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
    if (timesPasses) AddPassesTo(report);
}

void FrameMeter::AddPassesTo(nlohmann::ordered_json& report) const {
    // Indices are sorted and not the times themselves, so that the passes and moments of the
    // slowest frames can still be looked up.
    std::vector<std::size_t> slowest(frameMs.size());
    std::iota(slowest.begin(), slowest.end(), 0);
    std::ranges::sort(slowest, std::greater(), [&](std::size_t frame) { return frameMs[frame]; });
    // 250 drawn frames leave 2, while 60 would leave none and are raised to 1. That one exists,
    // because AddTo turns back when nothing was drawn.
    slowest.resize(std::max<std::size_t>(1, slowest.size() * SLOWEST_PERCENT / 100));

    // What a frame spends outside the passes is the game's own work, and presenting it.
    const auto outside = [&](std::size_t frame) {
        return frameMs[frame] - std::accumulate(passMs[frame].begin(), passMs[frame].end(), 0.0);
    };
    const auto add = [&](const char* name, const auto& msOf) {
        std::vector<double> all(frameMs.size());
        for (std::size_t frame = 0; frame < all.size(); ++frame) all[frame] = msOf(frame);
        double inSlowest = 0.0;
        for (const std::size_t frame : slowest) inSlowest += all[frame];
        report["passMs"][name] = {{"p50", Rounded(Percentile(all, 50))},
                                  {"slowest", Rounded(inSlowest / static_cast<double>(slowest.size()))}};
    };
    add("frame", [&](std::size_t frame) { return frameMs[frame]; });
    for (std::size_t pass = 0; pass < Graphics::PASS_COUNT; ++pass)
        add(PASS_NAMES[pass], [&](std::size_t frame) { return passMs[frame][pass]; });
    add("outside", outside);
    for (const std::size_t frame : slowest) report["slowestAt"].push_back(Rounded(drawnAt[frame]));
}
