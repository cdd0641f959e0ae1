/*
 * Runs a Bullet world one fixed step at a time and turns its contact manifolds into enter, stay
 * and exit events. Colliders queued by `Add` become bodies at the start of `Step`; each body then
 * carries the scene's state in, the world advances, and each body carries the result out. Only
 * then are the contacts compared with those of the step before, and listeners are called last of
 * all.
 */
#include "engine/physics/Physics.h"

#include <list>

#include "engine/base/Guarded.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Time.h"

namespace {

Physics* current = nullptr;

using Contact = std::pair<const PhysicsBody*, const PhysicsBody*>;

/// Bullet sets aside megabytes for thousands of contacts. A race has a few dozen, and a full pool falls back on the
/// heap.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int CONTACTS = 256;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = CONTACTS;
    return pools;
}

bool IsTouching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() <= 0.0f || point.getAppliedImpulse() > 0.0f) return true;
    }
    return false;
}

}  // namespace

struct Physics::Simulation {
    // Members are destroyed in reverse order. The bodies must go before `world`, which their
    // destructors still call, and `world` before the four parts it points to.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    /// Colliders join at the next step, so that whoever added one can still size it and choose its layer.
    std::vector<Handle<Collider>> joining;
    // A list keeps each body at one address, which Bullet's user pointer and `contacts` both hold
    // on to.
    std::list<PhysicsBody> bodies;
    std::vector<Contact> contacts;
};

Physics::Physics() : simulation(std::make_unique<Simulation>()) {
    // Bullet now refreshes only the boxes of active bodies, so `PhysicsBody::CarryPoseIn` has to
    // update the box of whatever the game moves.
    simulation->world.setForceUpdateAllAabbs(false);
    current = this;
}

Physics::~Physics() {
    current = nullptr;
}

Physics& Physics::Current() {
    return *current;
}

void Physics::Step() {
    for (const auto& collider : std::exchange(simulation->joining, {})) {
        simulation->bodies.emplace_back(simulation->world, *collider);
    }
    if (simulation->bodies.empty()) return;

    for (PhysicsBody& body : simulation->bodies) body.BeforeStep();
    // With 0 substeps Bullet advances by exactly the time given, in a single step, and keeps no
    // remainder for later.
    simulation->world.stepSimulation(Time::FIXED_DELTA_TIME, 0);
    for (PhysicsBody& body : simulation->bodies) body.AfterStep();
    ReportContacts();
}

void Physics::Add(Collider& collider) {
    simulation->joining.emplace_back(&collider);
}

void Physics::Remove(const Collider& collider) {
    const auto isIts = [&](const PhysicsBody& body) { return body.collider == &collider; };
    std::erase_if(simulation->joining, [&](const Handle<Collider>& waiting) { return waiting == &collider; });
    // The pairs point into `bodies`, so they go before the body does. A pair dropped here gets no
    // exit event.
    std::erase_if(simulation->contacts, [&](Contact pair) { return isIts(*pair.first) || isIts(*pair.second); });
    simulation->bodies.remove_if(isIts);
}

// Whatever touches now and is found in `ended` is taken out of it and reported as a stay,
// otherwise as an enter; what is left over has exited. If A-B and A-C touched before, and A-B and
// B-D do now, then A-B stays, B-D enters and A-C exits.
void Physics::ReportContacts() {
    struct Report {
        Handle<RigidBody> to;
        Event<const Collision&> RigidBody::*event;
        Collision collision;
    };

    // Listeners may remove bodies, so they are called once the simulation's own lists have been read.
    std::vector<Report> reports;
    const auto report = [&](Contact contact, Event<const Collision&> RigidBody::*event) {
        // Both sides hear of a contact. If the first moved at 10 and the second at 4 along an
        // axis, the first is told -6 and the second 6.
        for (const auto& [to, other] : {contact, Contact{contact.second, contact.first}}) {
            const Vector3 relativeVelocity = other->velocityBeforeStep - to->velocityBeforeStep;
            reports.push_back({to->rigidBody, event, {&other->collider->gameObject(), relativeVelocity}});
        }
    };

    std::vector<Contact> ended = std::exchange(simulation->contacts, {});
    for (int i = 0; i < simulation->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *simulation->dispatcher.getManifoldByIndexInternal(i);
        if (!IsTouching(manifold)) continue;
        const Contact contact{&PhysicsBody::Of(*manifold.getBody0()), &PhysicsBody::Of(*manifold.getBody1())};
        simulation->contacts.push_back(contact);
        report(contact, std::erase(ended, contact) > 0 ? &RigidBody::onCollisionStay : &RigidBody::onCollisionEnter);
    }
    for (const Contact& contact : ended) report(contact, &RigidBody::onCollisionExit);

    for (const Report& entry : reports) {
        // An earlier listener may have destroyed either object, which empties its handle. `to` is
        // also empty for a collider without a `RigidBody`.
        if (!entry.to || !entry.collision.other) continue;
        Guarded("A collision listener", [&] { ((*entry.to).*entry.event).Raise(entry.collision); });
    }
}
