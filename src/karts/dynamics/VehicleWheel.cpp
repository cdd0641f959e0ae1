/*
 * Turns one tyre's movement over the road into a force on the kart's body and, for a driven tyre,
 * into spin. UpdateGroundNormal must come first, since it decides whether the tyre touches.
 * ApplyTyreForces then scales the grip by load and surface, and leaves the measured slip and
 * velocity behind. UpdateSkidEmitter smooths that slip and decides whether the tyre is skidding,
 * and ForgetSlip wipes measurements that no longer describe the tyre.
 */
#include "karts/dynamics/VehicleWheel.h"

#include "core/QualityManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "karts/effects/SkidMarkSystem.h"

namespace {

constexpr float PROBE_HEIGHT = 1.0f;   // metres above the hub from which the ground is looked for
constexpr float CONTACT_REACH = 0.1f;  // metres below the tread

// Slip is a ratio of speeds; these floors, in m/s, keep it tame on a kart that barely moves.
constexpr float SLOWEST_LATERAL_REFERENCE = 0.5f;
constexpr float SLOWEST_LONGITUDINAL_REFERENCE = 8.0f;

constexpr float SLIP_SMOOTHING = 0.25f;  // a frame
constexpr float SKID_SLIP = 0.25f;
constexpr float SLOWEST_SKID = 2.0f;  // m/s

}  // namespace

// The initialisers read members set before them, so the declaration order in the class matters. A
// tyre 0.3 across with a ride height of 0.2 puts the hub at 0.15 - 0.2 = -0.05 from the origin.
VehicleWheel::VehicleWheel(Handle<RigidBody> rigidBody, Setup tyre)
    : attachedRigidBody(std::move(rigidBody)),
      setup(std::move(tyre)),
      relativePos{setup.relativeX, setup.tyreDiameter * 0.5f - setup.rideHeight, setup.relativeZ},
      relativeForcePos(relativePos.WithY(attachedRigidBody->GetComponent<BoxCollider>()->center.y)),
      skidMarksEnabled(QualityManager::IsSkidMarksEnabled()) {
    if (setup.drivenWheel && skidMarksEnabled) skidEmitterID = SkidMarkSystem::GetUniqueEmitterID();
}

void VehicleWheel::UpdateGroundNormal(const Plane& groundPlane) {
    const Vector3 hub = attachedRigidBody->transform().TransformPoint(relativePos);
    const Ray probe{hub + Vector3::UP * PROBE_HEIGHT, -Vector3::UP};
    // A miss becomes 0, and the early return then keeps the previous contact. Starting 1 m up, the
    // probe still finds ground that the hub has sunk under. With a 0.3 tyre, a distance of 1.2
    // means a hub 0.2 up, which is within 0.1 + 0.15 and counts as touching.
    const float distance = groundPlane.Intersect(probe).value_or(0.0f);
    if (!(distance > 0.0f)) return;
    LastGroundNormal = groundPlane.normal;
    LastGroundPos = probe.GetPoint(distance);
    IsOnGround = distance - PROBE_HEIGHT < CONTACT_REACH + setup.tyreDiameter * 0.5f;
}

void VehicleWheel::ApplyTyreForces(float steerAngle, float driveTorque, Vector3 weightDistributon,
                                   float surfaceFriction, float dt) {
    if (IsOnGround) {
        const float load = 1.0f + Dot(relativeForcePos, weightDistributon);
        PushOnRoad(steerAngle, driveTorque, load * surfaceFriction, dt);
    } else {
        LastContactSpeed = LastLateralSlip = LastLongitudinalSlip = 0.0f;
    }
    rotationAngle = Math::Repeat(rotationAngle + angularVelocity * dt, 2.0f * Math::PI);
}

void VehicleWheel::PushOnRoad(float steerAngle, float driveTorque, float gripScale, float dt) {
    RigidBody& body = *attachedRigidBody;
    const Transform& kart = body.transform();
    const Vector3 point = kart.TransformPoint(relativeForcePos);
    const Vector3 heading = kart.TransformDirection({std::sin(steerAngle), 0.0f, std::cos(steerAngle)});
    const Vector3 side = Cross(kart.up(), heading);
    const Vector3 velocity = body.GetPointVelocity(point);
    const float contactSpeed = Dot(velocity, heading);

    LastLateralSlip = Dot(side, velocity) / std::max(velocity.Magnitude(), SLOWEST_LATERAL_REFERENCE);
    // Positive when the rim outruns the road: 10 m/s of rim over 8 m/s of road gives 2 / 8 = 0.25.
    LastLongitudinalSlip = (angularVelocity * setup.tyreDiameter - contactSpeed) /
                           std::max(std::abs(contactSpeed), SLOWEST_LONGITUDINAL_REFERENCE);

    const float maxForce = gripScale * setup.maxLateralGripForce;
    Vector3 force = -side * maxForce * setup.lateralGrip.Evaluate(LastLateralSlip);
    if (setup.drivenWheel) {
        const float traction =
            gripScale * setup.maxLongitudinalGripForce * setup.longitudinalGrip.Evaluate(LastLongitudinalSlip);
        force += heading * traction;
        // Traction brakes the wheel that makes it, so the spin holds steady once the torque equals
        // the radius times the traction.
        angularAcceleration = (driveTorque - setup.tyreDiameter * 0.5f * traction) / setup.inertia;
        angularVelocity += angularAcceleration * dt;
    } else {
        angularVelocity = LastContactSpeed / setup.tyreDiameter;
    }
    // Driving and cornering share one budget, which is what lets the tail step out under power.
    body.AddForceAtPosition(ClampMagnitude(force, maxForce), point);

    LastContactSpeed = contactSpeed;
    LastLocalVelocity = velocity;
}

float VehicleWheel::UpdateSkidEmitter() {
    // Smoothing comes before the early return, so the averages also sink while the tyre is in the
    // air. A slip of 0.8 after none reads 0.2, then 0.35.
    smoothedLateralSlip = Math::Lerp(smoothedLateralSlip, LastLateralSlip, SLIP_SMOOTHING);
    smoothedLongitudinalSlip = Math::Lerp(smoothedLongitudinalSlip, LastLongitudinalSlip, SLIP_SMOOTHING);
    const float slip = SmoothedTotalSlip();
    if (slip <= SKID_SLIP || LastLocalVelocity.Magnitude() <= SLOWEST_SKID || !IsOnGround) return 0.0f;
    if (const Handle<SkidMarkSystem> marks = SkidMarkSystem::Instance();
        marks && skidMarksEnabled && skidEmitterID != NO_SKID_EMITTER) {
        marks->AddSkidPoint(skidEmitterID, LastGroundPos, LastGroundNormal, slip - SKID_SLIP, setup.tyreWidth);
    }
    return slip;
}

void VehicleWheel::ForgetSlip() {
    LastLateralSlip = LastLongitudinalSlip = 0.0f;
    // The smoothed averages stay, but a velocity of zero fails the speed test and so ends the skid
    // at once.
    LastLocalVelocity = {};
}
