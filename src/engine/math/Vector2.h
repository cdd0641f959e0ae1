/*
 * A small 2D vector passed by value: the binary operators return new vectors, the compound ones
 * assign their result, and lengths and distances all rest on `SqrMagnitude`.
 */
#pragma once

#include "engine/math/Math.h"

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Saves the square root when lengths are only compared: (3, 4) gives 25, to be held against a
    // squared limit.
    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    [[nodiscard]] Vector2 Normalized() const {
        // The threshold keeps rounding noise from being blown up into a direction. Callers must
        // expect a zero vector as well as a unit one.
        const float length = Magnitude();
        return length > 1e-5f ? *this / length : Vector2{};
    }

    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // Exact, without tolerance, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;
};

[[nodiscard]] constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

/// Component by component.
[[nodiscard]] constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

[[nodiscard]] inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}
