#pragma once

#include "track/TrackSpline.h"

class Transform;

/// The steering that bots and the autopilot have in common. Positive is to the right.
namespace AutoSteering {

/// Turns the kart's nose along a direction.
[[nodiscard]] float Along(const Transform& kart, Vector3 direction);
/// Up to ±1, towards the side of the road on which the marker lies, whichever way the kart faces.
[[nodiscard]] float Towards(const Transform& kart, const TrackSpline::Transform& marker);
/// Where the wheel gets to on its way to `target`, turned as fast as a driver's hands can.
[[nodiscard]] float Turn(float steeringAngle, float target, float deltaTime);

}  // namespace AutoSteering
