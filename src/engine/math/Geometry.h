#pragma once

#include "engine/math/Vector3.h"

/// As seen from above.
[[nodiscard]] inline float HorizontalDistance(Vector3 a, Vector3 b) {
    return (a - b).WithY(0.0f).Magnitude();
}

/// `from` when the segment has no length.
[[nodiscard]] constexpr Vector3 ClosestPointOnSegment(Vector3 from, Vector3 to, Vector3 point) {
    const Vector3 span = to - from;
    return Math::Lerp(from, to, Math::InverseLerp(0.0f, span.SqrMagnitude(), Dot(point - from, span)));
}
