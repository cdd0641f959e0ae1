#pragma once

#include "engine/math/Vector3.h"

/// A rotation; the default is none. All angles are degrees, and positive yaw turns right.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// Rolls about z, then pitches about x, then yaws about y.
    [[nodiscard]] static Quaternion Euler(float pitch, float yaw, float roll);
    [[nodiscard]] static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    [[nodiscard]] static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns +z onto `forward`, with +y as near `up` as it can be. No rotation when `forward` is zero.
    [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::UP);
    [[nodiscard]] static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// The short way round at an even pace; `t` is clamped.
    [[nodiscard]] static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    /// Cheaper than `Slerp`, and as good between close rotations.
    [[nodiscard]] static Quaternion Lerp(Quaternion from, Quaternion to, float t);

    /// Pitch, yaw and roll, each in [0, 360).
    [[nodiscard]] Vector3 EulerAngles() const;
    [[nodiscard]] constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    [[nodiscard]] Quaternion Normalized() const;

    /// `q` first, then this.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 swing = Cross(axis, v) * 2.0f;
        return v + swing * w + Cross(axis, swing);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};
