/*
 * Creates test drivers and runs one from the start of a race to its finish. Each turn of the loop
 * lets the driver set the controls first and then advances the game by a frame, so that the frame
 * sees them. The controls are shared input state, which a driver must leave released.
 */
#include "playtest/drivers/TestDriver.h"

#include <fmt/core.h>

#include "karts/VehicleRaceLogic.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"
#include "playtest/PlayedGame.h"
#include "playtest/drivers/CasualDriver.h"
#include "playtest/drivers/ExpertDriver.h"
#include "race/RaceManager.h"

Handle<VehicleDynamicsPlayer> KartToDrive() {
    const std::shared_ptr<Racer>& player = RaceManager::Instance().LocalPlayer;
    if (!player || player->State == Racer::RaceState::Finished) return {};
    return player->Vehicle().As<VehicleDynamicsPlayer>();
}

Skill SkillNamed(std::string_view name) {
    if (name == "expert") return Skill::Expert;
    if (name == "casual") return Skill::Casual;
    if (name == "idle") return Skill::Idle;
    throw PlaytestFailure(fmt::format("there is no \"{}\" driver, only expert, casual and idle", name));
}

std::unique_ptr<TestDriver> TestDriver::Create(Skill skill) {
    if (skill == Skill::Expert) return std::make_unique<ExpertDriver>();
    if (skill == Skill::Casual) return std::make_unique<CasualDriver>();
    return std::make_unique<TestDriver>();
}

TestDriver::~TestDriver() {
    // The feed outlives the driver, so a key left down would stay held in whatever is played next.
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::LeftShift}) Input::Feed::SetKey(key, false);
    Input::Feed::SetAcceleration(std::nullopt);
}

void TestDriver::HoldSteeringKey(int direction) {
    Input::Feed::SetKey(Key::Left, direction < 0);
    Input::Feed::SetKey(Key::Right, direction > 0);
}

void TestDriver::FirePowerups(const VehicleDynamicsPlayer& kart) {
    // Lets go in the frame after a press, so that the next powerup gets a fresh press and not one
    // long hold.
    Input::Feed::SetKey(Key::LeftShift, kart.RaceLogic()->carriedPowerup && !Input::IsHeld(Key::LeftShift));
}

bool DriveToFinish(PlayedGame& game, Skill skill, const std::function<void()>& runFrame) {
    game.WaitUntil([] { return static_cast<bool>(KartToDrive()); }, "a race to drive in");
    const Handle<VehicleDynamicsPlayer> kart = KartToDrive();
    // A copy of the pointer, so that the racer's state can still be read once the kart has gone.
    const std::shared_ptr<Racer> player = RaceManager::Instance().LocalPlayer;
    const std::unique_ptr<TestDriver> driver = TestDriver::Create(skill);

    const double deadline = Time::unscaledTime() + TestDriver::PATIENCE;
    while (kart && player->State != Racer::RaceState::Finished && Time::unscaledTime() < deadline) {
        driver->Drive(*kart, game.frameSeconds());
        // Nothing else here advances the game, so a caller's `runFrame` must step it; otherwise
        // neither the race nor the deadline would move on.
        runFrame ? runFrame() : game.Step();
    }
    return player->State == Racer::RaceState::Finished;
}
