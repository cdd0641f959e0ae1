/*
 * Reacts when a kart hits the obstacle: the powerup fires on the kart, the obstacle's rigid body
 * gets an impulse, and the kart is told of the hit. All of that happens inside the one collision
 * call, and the item itself is not destroyed.
 */
#include "race/items/PhysicsObstacle.h"

#include "engine/math/GlobalRandom.h"
#include "engine/physics/RigidBody.h"
#include "karts/dynamics/VehicleBase.h"

namespace {
constexpr float KNOCK_MASS = 10.0f;  ///< kilograms of the kart's momentum that the obstacle takes
constexpr float KNOCK_WORLD_Z = 0.5f;
// How far to the kart's right it is thrown, against 1 straight on.
constexpr float LEAST_SIDEWAYS = 0.25f;
constexpr float MOST_SIDEWAYS = 1.25f;
}  // namespace

bool PhysicsObstacle::OnCollideWithVehicle(ITrackCollidable& vehicle) {
    VehicleBase& kart = KartOf(vehicle);
    FirePowerupOn(kart);
    KnockAway(kart);
    vehicle.OnCollideWithPhysicsTrackItem(*this);
    return false;
}

// The direction has length 1, so the impulse is speed times KNOCK_MASS: a kart at 20 m/s gives
// 200, a standing kart nothing. An obstacle without a RigidBody in its children stays put, though
// its powerup has fired.
void PhysicsObstacle::KnockAway(const VehicleBase& kart) const {
    const auto body = gameObject().GetComponentInChildren<RigidBody>();
    if (!body) return;
    const Vector3 velocity = kart.Velocity();
    const Vector3 sideways = kart.transform().right() * GlobalRandom::Range(LEAST_SIDEWAYS, MOST_SIDEWAYS);
    const Vector3 direction = (velocity.Normalized().WithZ(KNOCK_WORLD_Z) + sideways).Normalized();
    // At the obstacle's own place but the kart's height, so a push off the centre of mass also
    // turns the body.
    const Vector3 struckAt = transform().position().WithY(kart.transform().position().y);
    body->AddForceAtPosition(direction * velocity.Magnitude() * KNOCK_MASS, struckAt, ForceMode::Impulse);
}
