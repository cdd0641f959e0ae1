/*
 * Collects forces and torques as impulses until `PhysicsBody` takes them at the next physics step.
 * Since they are stored as impulses, pushes of different modes simply add up.
 */
#include "engine/physics/RigidBody.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"

namespace {

// At 500 kg and a step of 0.02 s, a `Force` of 1000 becomes 20, an `Impulse` of 1000 stays 1000,
// and a `VelocityChange` of 2 becomes 1000.
Vector3 ToImpulse(Vector3 force, ForceMode mode, float mass) {
    if (mode == ForceMode::Force) return force * Time::FIXED_DELTA_TIME;
    return mode == ForceMode::Impulse ? force : force * mass;
}

}  // namespace

void RigidBody::Declare(Fields& fields) {
    fields.Add("mass", mass);
    fields.Add("drag", drag);
    fields.Add("angularDrag", angularDrag);
    fields.Add("maxAngularVelocity", maxAngularVelocity);
    fields.Add("inertiaTensor", inertiaTensor);
    fields.Add("useGravity", useGravity);
    fields.Add("canSleep", canSleep);
    // Impulses are divided by the mass, and Bullet would take 0 for a static body.
    if (mass <= 0.0f) fields.Fail("needs a mass above 0");
}

void RigidBody::OnCreate() {
    collider = GetComponent<Collider>();
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    pendingImpulse += ToImpulse(force, mode, mass);
}

void RigidBody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(transform().TransformDirection(force), mode);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    const Vector3 impulse = ToImpulse(force, mode, mass);
    pendingImpulse += impulse;
    // The arm crossed with the impulse: 10 along y, applied 2 m out along x, twists by 20 about z.
    // A push through the centre adds no twist.
    pendingAngularImpulse += Cross(position - worldCenterOfMass(), impulse);
}

void RigidBody::AddTorque(Vector3 torque) {
    pendingAngularImpulse += torque * Time::FIXED_DELTA_TIME;
}

Vector3 RigidBody::worldCenterOfMass() const {
    return collider ? transform().TransformPoint(collider->center) : transform().position();
}

Vector3 RigidBody::GetPointVelocity(Vector3 position) const {
    return velocity + Cross(angularVelocity, position - worldCenterOfMass());
}
