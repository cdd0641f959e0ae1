/*
 * Steps the simulation and tells bodies what they touch; Bullet's types stay out of this header
 * behind `Simulation`, and only the friend `Collider` can add or remove colliders.
 */
#pragma once

#include <memory>

#include "engine/math/Vector3.h"

class Collider;

/// Moves the rigid bodies and reports their contacts.
class Physics {
public:
    static constexpr Vector3 GRAVITY{0.0f, -9.81f, 0.0f};

    Physics();
    ~Physics();

    [[nodiscard]] static Physics& Current();

    void Step();

private:
    friend class Collider;
    struct Simulation;

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void ReportContacts();

    std::unique_ptr<Simulation> simulation;
};
