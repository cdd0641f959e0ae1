/*
 * Turns a direction or a track marker into steering through dot products with a rightward vector,
 * and limits how fast the wheel follows.
 */
#include "karts/control/AutoSteering.h"

#include "engine/scene/Transform.h"
#include "karts/control/VehicleInput.h"

float AutoSteering::Along(const Transform& kart, Vector3 direction) {
    return Dot(kart.right(), direction) * Math::PI;
}

float AutoSteering::Towards(const Transform& kart, const TrackSpline::Transform& marker) {
    // A kart facing against the marker's direction has its left and right swapped, so the sign
    // flips.
    return Dot((marker.pos - kart.position()).Normalized(), marker.right) * Math::Sign(Dot(kart.forward(), marker.at));
}

float AutoSteering::Turn(float steeringAngle, float target, float deltaTime) {
    constexpr float STEERING_RATE = 3.0f;  // a second
    // Targets may lie beyond full lock, hence the clamp.
    return Math::Clamp(Math::MoveTowards(steeringAngle, target, STEERING_RATE * deltaTime),
                       -VehicleInput::MaxSteeringAngle, VehicleInput::MaxSteeringAngle);
}
