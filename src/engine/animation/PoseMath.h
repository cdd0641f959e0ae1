#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

// Clips hold positions, rotations and scales alike as four numbers, and blend them alike.

[[nodiscard]] constexpr Vector4 ToVector(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

[[nodiscard]] constexpr Quaternion ToRotation(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

/// The one of a rotation's two spellings from which blending to `near` takes the short way round.
[[nodiscard]] constexpr Vector4 Aligned(Vector4 rotation, Vector4 near) {
    return Dot(rotation, near) < 0.0f ? rotation * -1.0f : rotation;
}
