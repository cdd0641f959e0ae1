#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

[[nodiscard]] inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

[[nodiscard]] inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A collider's twin in the simulation. The scene is the truth between steps: what the game changed is carried in
/// before each step, and what the step did is carried out.
class PhysicsBody {
public:
    PhysicsBody(btDynamicsWorld& world, Collider& collider);
    ~PhysicsBody();

    [[nodiscard]] static PhysicsBody& Of(const btCollisionObject& object);

    void BeforeStep();
    void AfterStep();

    Handle<Collider> collider;
    Handle<RigidBody> rigidBody;  ///< empty for one that stands fast
    Vector3 velocityBeforeStep;

private:
    void CarryPoseIn();
    void CarryMotionIn();

    btDynamicsWorld& world;
    Vector3 centerOffset;  ///< from the object's origin, scaled
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    /// The pose last carried in or out. It starts where no object stands, so that the first carry always happens.
    Vector3 lastPosition{HUGE_VALF, 0.0f, 0.0f};
    Quaternion lastRotation;
};
