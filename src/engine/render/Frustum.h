#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Plane.h"

/// The space that a camera sees.
struct Frustum {
    std::array<Plane, 6> planes;  ///< left, right, bottom, top, near, far; they face inwards

    [[nodiscard]] static Frustum Of(const Matrix4& worldToClip);

    /// May say yes to a box just outside a corner; says no to an empty one.
    [[nodiscard]] bool Intersects(const Bounds& bounds) const;
};

/// The box around a transformed box.
[[nodiscard]] Bounds Transformed(const Bounds& bounds, const Matrix4& matrix);

/// The axes by which normals follow a transformation; the results need normalising.
[[nodiscard]] std::array<Vector3, 3> NormalAxes(const Matrix4& matrix);

/// The length of its longest axis.
[[nodiscard]] float LargestScale(const Matrix4& matrix);
