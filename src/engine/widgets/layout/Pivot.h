#pragma once

#include "engine/math/Rect.h"

/// One of the nine points of a rectangle.
enum class Pivot { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// (0, 0) is the lower left corner and (1, 1) the upper right.
[[nodiscard]] constexpr Vector2 PivotFraction(Pivot pivot) {
    const int row = static_cast<int>(pivot) / 3;
    const int column = static_cast<int>(pivot) % 3;
    return Vector2{static_cast<float>(column), static_cast<float>(row)} * 0.5f;
}

[[nodiscard]] constexpr Vector2 PivotPoint(Rect rect, Pivot pivot) {
    return rect.min() + Scale(rect.size(), PivotFraction(pivot));
}

/// A rectangle of that size with its pivot on the origin.
[[nodiscard]] constexpr Rect RectAround(Pivot pivot, Vector2 size) {
    const Vector2 corner = -Scale(size, PivotFraction(pivot));
    return {corner.x, corner.y, size.x, size.y};
}
