#pragma once

#include "playtest/drivers/KeyTapper.h"
#include "playtest/drivers/LineFollower.h"
#include "playtest/drivers/TestDriver.h"

/// Uses the whole road and brakes where it must. It is at its best with the Pro Tilt controls, and makes do with keys,
/// or without pedals, when the player has chosen others.
class ExpertDriver final : public TestDriver {
public:
    void Drive(const VehicleDynamicsPlayer& kart, float seconds) override;

private:
    LineFollower follower{{.roadShare = 1.0f, .lookAhead = 0.22f}};
    KeyTapper tapper;
};
