/*
 * Steers by a track marker a fixed spline time ahead: mostly along its direction, with a tenth of
 * the steering drawn towards the marker itself. The throttle eases towards a value chosen by the
 * time since takeover and then by speed, and the brake stays released.
 */
#include "karts/control/PlayerInputParadeBot.h"

#include "karts/VehicleRaceLogic.h"
#include "karts/control/AutoSteering.h"
#include "karts/dynamics/VehicleBase.h"

namespace {

constexpr float LOOK_AHEAD = 0.05f;  // spline time
constexpr float CENTRING = 0.1f;

constexpr float FLAT_OUT_TIME = 2.0f;
constexpr float PARADE_SPEED = 18.0f;  // m/s
constexpr float THROTTLE_WHEN_SLOW = 0.6f, THROTTLE_WHEN_FAST = 0.1f;
constexpr float THROTTLE_SMOOTHING = 1.0f / 16.0f;  // a frame

}  // namespace

void PlayerInputParadeBot::UpdateInput(float deltaTime) {
    postRaceTimer += deltaTime;
    const TrackSpline::Transform marker = logic->GetAdvancedTrackMarker(LOOK_AHEAD);
    const float target =
        Math::Lerp(AutoSteering::Along(*transform, marker.at), AutoSteering::Towards(*transform, marker), CENTRING);
    SteeringAngle = AutoSteering::Turn(SteeringAngle, target, deltaTime);
    BrakeButton = 0.0f;
    // Closes a sixteenth of the gap on each call: from 1 towards 0.6, the first step gives 0.975.
    AccelButton = Math::Lerp(AccelButton, WantedThrottle(), THROTTLE_SMOOTHING);
}

float PlayerInputParadeBot::WantedThrottle() const {
    if (postRaceTimer < FLAT_OUT_TIME) return 1.0f;
    return vehicle->Speed() < PARADE_SPEED ? THROTTLE_WHEN_SLOW : THROTTLE_WHEN_FAST;
}
