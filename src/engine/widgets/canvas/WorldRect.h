#pragma once

#include "engine/math/Rect.h"

class Transform;

/// The upright rectangle of the world's x and y that holds a rectangle of the transform's own space.
[[nodiscard]] Rect WorldRect(const Transform& transform, Rect local);

/// Rectangles that only touch overlap, and so does one without an area.
[[nodiscard]] bool Overlap(Rect a, Rect b);
