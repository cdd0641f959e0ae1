/*
 * The 3D vector that rotations, rays and particles are computed with, together with free functions
 * for products, distances, angles and limited steps. Everything works on copies; only the compound
 * assignments change a vector in place. `Normalized` returns zero when there is no direction, and
 * other code tests for exactly that, so its result is either of unit length or `ZERO`.
 */
#pragma once

#include "engine/math/Math.h"

/// A point or direction in the game's left-handed space: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Only declared here, because the struct is still incomplete inside its own body; the values
    // follow below it.
    static const Vector3 ZERO, ONE, RIGHT, UP, FORWARD;

    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    [[nodiscard]] Vector3 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? *this / length : Vector3{};
    }
    [[nodiscard]] constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    [[nodiscard]] constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    [[nodiscard]] constexpr Vector3 WithZ(float value) const { return {x, y, value}; }
    // One infinite or NaN component is enough to fail.
    [[nodiscard]] bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr bool operator==(const Vector3&) const = default;
};

inline constexpr Vector3 Vector3::ZERO{0, 0, 0};
inline constexpr Vector3 Vector3::ONE{1, 1, 1};
inline constexpr Vector3 Vector3::RIGHT{1, 0, 0};
inline constexpr Vector3 Vector3::UP{0, 1, 0};
inline constexpr Vector3 Vector3::FORWARD{0, 0, 1};

// For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 when square, -1
// when opposite.
[[nodiscard]] constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// up × forward = right.
[[nodiscard]] constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    // The order matters: swapping a and b flips the sign. Parallel vectors give zero, which
    // `LookRotation` uses to notice that `up` is no help.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Component by component.
[[nodiscard]] constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// Component by component, so the result can be a corner that is neither a nor b: (1, 5, 0) and (3,
// 2, 0) give (1, 2, 0).
[[nodiscard]] constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}

[[nodiscard]] constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

[[nodiscard]] inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

/// Unsigned, in degrees; 0 when either vector is zero.
[[nodiscard]] inline float Angle(Vector3 a, Vector3 b) {
    // Adding zero turns a dot product of -0 into +0, for which the arc tangent of 0 is 0 and not 180.
    return std::atan2(Cross(a, b).Magnitude(), Dot(a, b) + 0.0f) * Math::RAD_TO_DEG;
}

[[nodiscard]] inline Vector3 ClampMagnitude(Vector3 v, float longest) {
    // Comparing squares avoids a root for vectors already short enough, which come back unchanged.
    // (3, 4, 0) limited to 2 becomes (1.2, 1.6, 0).
    return v.SqrMagnitude() > longest * longest ? v.Normalized() * longest : v;
}

[[nodiscard]] inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    // Returning the target itself within the last step prevents overshooting and lets callers
    // compare for equality. From 0 to 10 in steps of 4 it goes 4, 8, 10.
    return Distance(current, target) <= maxStep ? target : current + (target - current).Normalized() * maxStep;
}
