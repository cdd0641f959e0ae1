#include <benchmark/benchmark.h>

#include <vector>

#include "core/catalogue/GameData.h"
#include "engine/scene/loading/Template.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/assembly/VehicleFactory.h"
#include "karts/assembly/VehicleFactoryDataAdapter.h"
#include "karts/control/VehicleController.h"
#include "karts/effects/PlayerVehicleEffects.h"
#include "race/Racer.h"
#include "support/TestEngine.h"
#include "track/RaceTrack.h"

namespace {

constexpr int KARTS = 12;

/// The player's kart has its own model, and is driven by the autopilot.
void AddKart(int racePosition, bool isPlayer) {
    const Handle<GameObject> kart = VehicleFactoryDataAdapter::CreateKartFromData(
        nullptr, *GameData::karts().front(), {.createRaceComponents = true, .useDynamics = isPlayer});
    const auto driver = VehicleFactory::CreateDriverFromPrefab(GameData::drivers().front().get(), nullptr, false);
    VehicleFactory::AttachDriverToVehicle(*driver, *kart);
    kart->AddComponent<PlayerVehicleEffects>();

    const auto racer = std::make_shared<Racer>();
    racer->controlType = isPlayer ? Racer::ControlType::Human : Racer::ControlType::AI;
    racer->State = Racer::RaceState::Racing;
    racer->SetRaceLogic(kart->GetComponent<VehicleRaceLogic>());
    const auto hub = VehicleController::CreateInputHandler(*kart, VehicleController::Mode::Shared, 0);
    isPlayer ? hub->SwitchInputHandlerToParadeBot() : hub->RandomiseBehaviour(racePosition);

    RaceTrack& track = *RaceTrack::Instance();
    const TrackSpline::Transform slot = track.GetStartingGridPosition(racePosition);
    slot.SnapSceneTransform(kart->transform(), 0.0f, 0.2f);
    racer->RaceLogic()->warmUpTime = slot.t;
    track.AddVehicle(racer->RaceLogic());
}

void StartRace(TestEngine& engine) {
    GameData::Init();
    Instantiate("Tracks/Duck Pond");
    for (int position = 1; position <= KARTS; ++position) AddKart(position, position == KARTS);
    engine.RunSeconds(3.0f);
}

/// The budget is 0.15 ms.
void FrameOfTwelveKarts(benchmark::State& state) {
    TestEngine engine;
    StartRace(engine);
    for (auto _ : state) engine.RunFrames(1);
}
BENCHMARK(FrameOfTwelveKarts)->Unit(benchmark::kMillisecond);

/// In the game a frame follows the drawing of the last, which leaves none of the karts in the cache. So does this one:
/// it follows a write to every line of more memory than the cache holds. The budget is 0.15 ms.
void ColdFrameOfTwelveKarts(benchmark::State& state) {
    constexpr std::size_t CACHE_LINE = 64, MORE_THAN_CACHED = 64 << 20;
    TestEngine engine;
    StartRace(engine);
    std::vector<char> elsewhere(MORE_THAN_CACHED);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t line = 0; line < elsewhere.size(); line += CACHE_LINE) ++elsewhere[line];
        benchmark::DoNotOptimize(elsewhere.data());
        state.ResumeTiming();
        engine.RunFrames(1);
    }
}
BENCHMARK(ColdFrameOfTwelveKarts)->Unit(benchmark::kMillisecond);

}  // namespace
