#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Collider;

enum class ForceMode {
    Force,           ///< newtons, acting through the next physics step
    Impulse,         ///< newton seconds
    VelocityChange,  ///< metres a second, whatever the mass
};

/// A touch of two colliders.
struct Collision {
    Handle<GameObject> other;
    Vector3 relativeVelocity;  ///< the other's, less this body's, just before this physics step
};

/// Lets physics move its object, in the shape of the `Collider` beside it, whose centre is the centre of mass.
/// The transform is the body's pose: set that to move it. Forces add up until the next physics step, then clear.
/// Vectors are in world space.
class RigidBody final : public Component {
public:
    void Declare(Fields& fields) override;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// `force` is along the object's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Newton metres.
    void AddTorque(Vector3 torque);

    [[nodiscard]] Vector3 worldCenterOfMass() const;
    [[nodiscard]] Vector3 GetPointVelocity(Vector3 position) const;

    Vector3 velocity;
    Vector3 angularVelocity;               ///< radians a second
    float mass = 1.0f;                     ///< kilograms
    float drag = 0.0f;                     ///< share of the velocity lost a second
    float angularDrag = 0.05f;             ///< share of the angular velocity lost a second
    float maxAngularVelocity = 7.0f;       ///< radians a second
    std::optional<Vector3> inertiaTensor;  ///< kg m² about the object's axes; else that of the solid collider
    bool useGravity = true;
    bool canSleep = true;  ///< a body that has come to rest costs nothing until it is touched or pushed

    Event<const Collision&> onCollisionEnter;
    Event<const Collision&> onCollisionStay;  ///< on every further physics step of the touch
    Event<const Collision&> onCollisionExit;

private:
    friend class PhysicsBody;

    void OnCreate() override;

    Handle<Collider> collider;
    Vector3 pendingImpulse;
    Vector3 pendingAngularImpulse;
};
