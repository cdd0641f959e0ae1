#pragma once

#include <memory>
#include <optional>

#include "engine/base/Handle.h"
#include "engine/math/Plane.h"

class Collider;

/// Moves the rigid bodies and reports their contacts.
class Physics {
public:
    struct RayHit {
        Handle<Collider> collider;
        Vector3 point;
        Vector3 normal;
    };

    static constexpr Vector3 GRAVITY{0.0f, -9.81f, 0.0f};

    Physics();
    ~Physics();

    [[nodiscard]] static Physics& Current();

    /// The nearest collider along the ray, as they stood after the last step.
    [[nodiscard]] std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;

    void Step();

private:
    friend class Collider;
    struct Simulation;

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void ReportContacts();

    std::unique_ptr<Simulation> simulation;
};
