/*
 * Times two pieces of track code on the same circuit: building a whole race scene, and finding the
 * point of the centre spline nearest to a moving kart. Both start a test engine before they load
 * assets, and keep preparation and clearing up out of what they measure.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/Template.h"
#include "race/RaceManager.h"
#include "support/TestEngine.h"
#include "track/RaceTrack.h"
#include "track/environment/Environment.h"

namespace {

constexpr const char* LONGEST_CIRCUIT = "Tracks/Antler Ridge";

/// At most 100 ms. Reversed, because that builds the racing line twice.
void GenerateCircuit(benchmark::State& state) {
    TestEngine engine;
    const auto round = std::make_shared<Round>();
    round->track = Assets::Load<Template>(LONGEST_CIRCUIT);
    round->environment = Assets::Load<Environment>("Environments/Forest");
    round->renderOptions = *Assets::Load<RenderOptions>("Looks/Forest Day");
    round->reverseTrackDirection = true;
    for (auto _ : state) {
        RaceManager::SetupRaceScene(round);
        // Clears the circuit away off the clock, so that each pass builds into a world without the
        // last one.
        state.PauseTiming();
        World::Current().DestroyObjects(true);
        engine.RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(GenerateCircuit)->Unit(benchmark::kMillisecond);

/// At most 1 µs and no allocation, for a kart 4 m off the centre line that does 40 m/s at 60 frames a second.
void WarmNearestPointSearch(benchmark::State& state) {
    TestEngine engine;
    const TrackSpline centre = RaceTrack::CentreSplineOf(*Assets::Load<Template>(LONGEST_CIRCUIT));
    std::vector<Vector3> lap;
    for (float t = 0.0f; t < centre.MaxT(); t += 0.02f) {
        const TrackSpline::Transform frame = centre.Interpolate(t);
        lap.push_back(frame.pos + frame.right * 4.0f);
    }

    float t = 0.01f, step = 0.0f;
    std::size_t frame = 0;
    // Read after the lap is filled, so that the vector's growth is not counted.
    const std::uint64_t before = Allocations::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(centre.GetNearestPointOnSpline(lap[frame], t, step, 0.0f, HUGE_VALF));
        // t is kept from one search to the next, and wrapped so that it begins a new lap when
        // frame goes back to 0.
        t = centre.WrapT(t);
        frame = (frame + 1) % lap.size();
    }
    state.counters["allocations"] = static_cast<double>(Allocations::Count() - before);
}
BENCHMARK(WarmNearestPointSearch);

}  // namespace
