#pragma once

#include <functional>
#include <memory>

#include "engine/base/Handle.h"
#include "karts/KartsFwd.h"
#include "playtest/drivers/Skill.h"

class PlayedGame;

/// Drives the player's kart. It may look at anything, but acts only through the keys and the tilt sensor.
/// This base is the driver that touches nothing.
class TestDriver {
public:
    /// A driver who has not finished after so many game seconds gives up.
    static constexpr float PATIENCE = 300.0f;

    [[nodiscard]] static std::unique_ptr<TestDriver> Create(Skill skill);
    /// Lets go of the controls.
    virtual ~TestDriver();

    /// Works the controls for the coming frame, which will last `seconds`.
    virtual void Drive(const VehicleDynamicsPlayer& /*kart*/, float /*seconds*/) {}

protected:
    /// -1 holds the left key, 1 the right, and 0 neither.
    static void HoldSteeringKey(int direction);
    /// Fires whatever the kart picks up.
    static void FirePowerups(const VehicleDynamicsPlayer& kart);
};

/// Empty unless the player is in a race and has yet to finish it.
[[nodiscard]] Handle<VehicleDynamicsPlayer> KartToDrive();

/// Waits for a race to be set up, then drives it until the player finishes; false if the driver gave up.
/// `runFrame` stands in for the game's plain step, for a caller who wants to watch.
bool DriveToFinish(PlayedGame& game, Skill skill, const std::function<void()>& runFrame = {});
