#pragma once

#include <deque>

#include "playtest/drivers/KeyTapper.h"
#include "playtest/drivers/LineFollower.h"
#include "playtest/drivers/TestDriver.h"

/// A newcomer: the left and right keys, no brake, near the middle of the road, and always a little late.
class CasualDriver final : public TestDriver {
public:
    void Drive(const VehicleDynamicsPlayer& kart, float seconds) override;

private:
    LineFollower follower{{.roadShare = 0.4f, .lookAhead = 0.6f}};
    std::deque<float> unheeded;  ///< the steering that the road has called for and the hands have yet to give
    KeyTapper tapper;
};
