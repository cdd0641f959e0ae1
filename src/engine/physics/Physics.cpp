#include "engine/physics/Physics.h"

#include <algorithm>
#include <list>

#include "engine/base/Guarded.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Time.h"

namespace {

Physics* current = nullptr;

using Contact = std::pair<const PhysicsBody*, const PhysicsBody*>;

bool IsTouching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() <= 0.0f || point.getAppliedImpulse() > 0.0f) return true;
    }
    return false;
}

}  // namespace

struct Physics::Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    /// Colliders join at the next step, so that whoever added one can still size it and choose its layer.
    std::vector<Handle<Collider>> joining;
    std::list<PhysicsBody> bodies;
    std::vector<Contact> contacts;
};

Physics::Physics() : simulation(std::make_unique<Simulation>()) {
    simulation->world.setForceUpdateAllAabbs(false);
    current = this;
}

Physics::~Physics() {
    current = nullptr;
}

Physics& Physics::Current() {
    return *current;
}

std::optional<Physics::RayHit> Physics::Raycast(const Ray& ray, float maxDistance) const {
    btCollisionWorld::ClosestRayResultCallback hit(ToBullet(ray.origin), ToBullet(ray.GetPoint(maxDistance)));
    hit.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
    simulation->world.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
    if (!hit.hasHit()) return std::nullopt;
    return RayHit{PhysicsBody::Of(*hit.m_collisionObject).collider, FromBullet(hit.m_hitPointWorld),
                  FromBullet(hit.m_hitNormalWorld)};
}

void Physics::Step() {
    for (const auto& collider : std::exchange(simulation->joining, {})) {
        simulation->bodies.emplace_back(simulation->world, *collider);
    }
    if (simulation->bodies.empty()) return;

    for (PhysicsBody& body : simulation->bodies) body.BeforeStep();
    simulation->world.stepSimulation(Time::FIXED_DELTA_TIME, 0);
    for (PhysicsBody& body : simulation->bodies) body.AfterStep();
    ReportNewContacts();
}

void Physics::Add(Collider& collider) {
    simulation->joining.emplace_back(&collider);
}

void Physics::Remove(const Collider& collider) {
    const auto isIts = [&](const PhysicsBody& body) { return body.collider == &collider; };
    std::erase_if(simulation->joining, [&](const Handle<Collider>& waiting) { return waiting == &collider; });
    std::erase_if(simulation->contacts, [&](Contact pair) { return isIts(*pair.first) || isIts(*pair.second); });
    simulation->bodies.remove_if(isIts);
}

void Physics::ReportNewContacts() {
    // Listeners may remove bodies, so they are called once the simulation's own lists have been read.
    std::vector<std::pair<Handle<RigidBody>, Collision>> reports;
    const auto report = [&](const PhysicsBody& to, const PhysicsBody& other) {
        reports.push_back(
            {to.rigidBody, {&other.collider->gameObject(), other.velocityBeforeStep - to.velocityBeforeStep}});
    };

    const std::vector<Contact> before = std::exchange(simulation->contacts, {});
    for (int i = 0; i < simulation->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *simulation->dispatcher.getManifoldByIndexInternal(i);
        if (!IsTouching(manifold)) continue;
        const Contact contact{&PhysicsBody::Of(*manifold.getBody0()), &PhysicsBody::Of(*manifold.getBody1())};
        simulation->contacts.push_back(contact);
        if (std::ranges::find(before, contact) != before.end()) continue;
        report(*contact.first, *contact.second);
        report(*contact.second, *contact.first);
    }

    for (const auto& entry : reports) {
        if (!entry.first || !entry.second.other) continue;
        Guarded("A collision listener", [&] { entry.first->onCollisionEnter.Raise(entry.second); });
    }
}
