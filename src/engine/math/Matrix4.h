#pragma once

#include <array>

#include "engine/math/Quaternion.h"

/// A column-major transformation, laid out as OpenGL reads it. The default is the identity.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then translates.
    [[nodiscard]] static constexpr Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        const Vector3 r = rotation * Vector3::RIGHT * scale.x;
        const Vector3 u = rotation * Vector3::UP * scale.y;
        const Vector3 f = rotation * Vector3::FORWARD * scale.z;
        return {{r.x, r.y, r.z, 0, u.x, u.y, u.z, 0, f.x, f.y, f.z, 0, position.x, position.y, position.z, 1}};
    }

    /// Columns 0 to 2 are the axes and 3 is the translation.
    [[nodiscard]] constexpr Vector3 Column(int index) const {
        return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2]};
    }
    [[nodiscard]] constexpr Vector3 MultiplyVector(Vector3 v) const {
        return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z;
    }
    /// Without a perspective divide.
    [[nodiscard]] constexpr Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + Column(3); }
    [[nodiscard]] constexpr bool IsMirrored() const { return Dot(Cross(Column(0), Column(1)), Column(2)) < 0.0f; }
    [[nodiscard]] Matrix4 Inverse() const;

    Matrix4 operator*(const Matrix4& other) const;
    constexpr bool operator==(const Matrix4&) const = default;
};
