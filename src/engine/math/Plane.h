#pragma once

#include <optional>

#include "engine/math/Vector3.h"

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::FORWARD;  ///< unit length

    [[nodiscard]] constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal = Vector3::UP;
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 facing, Vector3 point) : normal(facing.Normalized()), distance(-Dot(normal, point)) {}

    /// Positive on the side that the normal points to.
    [[nodiscard]] constexpr float GetDistanceToPoint(Vector3 point) const { return Dot(normal, point) + distance; }

    /// How far along the ray's line the plane lies, negative behind its origin; nothing when they are parallel.
    [[nodiscard]] std::optional<float> Intersect(const Ray& ray) const {
        const float approach = Dot(ray.direction, normal);
        if (std::abs(approach) < 1e-6f) return std::nullopt;
        return -GetDistanceToPoint(ray.origin) / approach;
    }
};
