/*
 * Keeps one Bullet body in line with one collider and, where there is one, its `RigidBody`.
 * `BeforeStep` copies the pose, velocities and pending impulses in, and `AfterStep` copies
 * velocities and pose out. Both directions share the last known pose, by which `CarryPoseIn` tells
 * a move made by the game from the body's own motion.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace {

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider) {
    // Bullet takes half extents, which must not be negative: a size of 2 at a scale of -3 gives
    // -3, and so 3.
    const btVector3 half = ToBullet(Scale(collider.size, collider.transform().lossyScale()) * 0.5f).absolute();
    if (collider.shape == Collider::Shape::Cylinder) return std::make_unique<btCylinderShape>(half);
    return std::make_unique<btBoxShape>(half);
}

// The share of a velocity kept over one step. Without the clamp a large drag would reverse the
// motion: at a step of 0.02 s, a drag of 60 would give -0.2 instead of 0.
float Damping(float drag) {
    return Math::Clamp01(1.0f - drag * Time::FIXED_DELTA_TIME);
}

}  // namespace

PhysicsBody::PhysicsBody(btDynamicsWorld& world, Collider& collider)
    : collider(&collider),
      rigidBody(collider.GetComponent<RigidBody>()),
      world(world),
      centerOffset(Scale(collider.center, collider.transform().lossyScale())),
      shape(MakeShape(collider)) {
    // Bullet treats a mass of 0 as a static body, which is what a collider without a `RigidBody`
    // becomes.
    btRigidBody::btRigidBodyConstructionInfo info(rigidBody ? rigidBody->mass : 0.0f, nullptr, shape.get());
    if (rigidBody) shape->calculateLocalInertia(rigidBody->mass, info.m_localInertia);
    if (rigidBody && rigidBody->inertiaTensor) info.m_localInertia = ToBullet(*rigidBody->inertiaTensor);
    // The simulation multiplies the two sides' values; roots make like surfaces meet with the value that was given.
    info.m_friction = std::sqrt(collider.friction);
    // Two surfaces of 0.25 each store 0.5, and 0.5 * 0.5 is 0.25 again.
    info.m_restitution = std::sqrt(collider.bounciness);

    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(this);
    // Without this flag `addRigidBody` would replace the gravity set below with the world's own.
    body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (rigidBody) {
        body->setGravity(ToBullet(rigidBody->useGravity ? Physics::GRAVITY : Vector3::ZERO));
        if (!rigidBody->canSleep) body->setActivationState(DISABLE_DEACTIVATION);
        collider.transform().SetInterpolated(true);
    }
    // The pose has to be in place before the body joins, since joining computes its box from it.
    CarryPoseIn();
    world.addRigidBody(body.get(), static_cast<int>(LayerMask::Only(collider.gameObject().layer).bits),
                       static_cast<int>((~collider.ignoredLayers).bits));
}

PhysicsBody::~PhysicsBody() {
    world.removeRigidBody(body.get());
}

PhysicsBody& PhysicsBody::Of(const btCollisionObject& object) {
    return *static_cast<PhysicsBody*>(object.getUserPointer());
}

void PhysicsBody::BeforeStep() {
    CarryPoseIn();
    if (rigidBody) CarryMotionIn();
}

void PhysicsBody::AfterStep() {
    if (!rigidBody) return;
    rigidBody->velocity = FromBullet(body->getLinearVelocity());
    rigidBody->angularVelocity = FromBullet(body->getAngularVelocity());
    // A sleeping body has not moved, so its transform is left alone.
    if (!body->isActive()) return;

    Transform& transform = collider->transform();
    const btQuaternion turn = body->getOrientation();
    transform.SetRotation({turn.x(), turn.y(), turn.z(), turn.w()});
    // The pose is read back from the transform, not remembered as it was written. Any rounding on
    // the way would otherwise look like a move by the game and wake the body at the next step.
    lastRotation = transform.rotation();
    // Bullet's position is the collider's centre, so the turned offset is taken off to get back to
    // the object's origin.
    transform.SetPosition(FromBullet(body->getCenterOfMassPosition()) - lastRotation * centerOffset);
    lastPosition = transform.position();
}

void PhysicsBody::CarryPoseIn() {
    const Vector3 position = collider->transform().position();
    const Quaternion turn = collider->transform().rotation();
    if ((position == lastPosition && turn == lastRotation) || !position.IsFinite()) return;
    lastPosition = position;
    lastRotation = turn;
    body->setCenterOfMassTransform(
        btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(position + turn * centerOffset)));
    body->activate();
    // Static bodies are not active, so a step would leave their box at the old place.
    if (body->isInWorld()) world.updateSingleAabb(body.get());
}

void PhysicsBody::CarryMotionIn() {
    // The pending impulses are cleared even if the check below then rejects the result. An impulse
    // of 1000 on 500 kg adds 2 m/s.
    const Vector3 push = std::exchange(rigidBody->pendingImpulse, {}) / rigidBody->mass;
    const Vector3 twist =
        FromBullet(body->getInvInertiaTensorWorld() * ToBullet(std::exchange(rigidBody->pendingAngularImpulse, {})));
    const Vector3 velocity = rigidBody->velocity + push;
    const Vector3 spin = rigidBody->angularVelocity + twist;
    if (!velocity.IsFinite() || !spin.IsFinite()) return;

    // Only a real change wakes the body; waking it at every step would keep it from ever falling
    // asleep.
    if (velocity != FromBullet(body->getLinearVelocity()) || spin != FromBullet(body->getAngularVelocity())) {
        body->activate();
    }
    velocityBeforeStep = velocity;
    body->setLinearVelocity(ToBullet(velocity * Damping(rigidBody->drag)));
    body->setAngularVelocity(
        ToBullet(ClampMagnitude(spin * Damping(rigidBody->angularDrag), rigidBody->maxAngularVelocity)));
}
