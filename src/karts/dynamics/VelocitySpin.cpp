/*
 * Measures how far the object moved since the last counted frame, lets a damped speed chase that,
 * and turns the object by the result.
 */
#include "karts/dynamics/VelocitySpin.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace {

constexpr float WIND_UP = 1.0f / 32.0f;  // of the way to the travel speed, a frame

}  // namespace

void VelocitySpin::Declare(Fields& fields) {
    fields.Add("minSpeed", minSpeed);
    fields.Add("maxSpeed", maxSpeed);
    fields.Add("momentum", momentum);
    fields.Add("velToSpinRate", velToSpinRate);
}

void VelocitySpin::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    const Vector3 position = transform().position();
    const float travelSpeed = Distance(position, std::exchange(prevPos, position)) / dt;
    if (travelSpeed > speed) speed = Math::Lerp(speed, travelSpeed, WIND_UP);
    // The damping holds the spin below the travel speed: at a steady 10 m/s and a momentum of 0.99
    // it settles near 7.6.
    speed = Math::Clamp(speed * momentum, minSpeed, maxSpeed);
    transform().Rotate(Quaternion::AngleAxis(speed * velToSpinRate * dt, Vector3::UP));
}
