/*
 * Keeps a box as two corners that start inside out, at plus and minus infinity, so the first point
 * given sets both and merging an empty box changes nothing. `center` and `size` check for
 * emptiness first, as the infinities would otherwise yield NaN or negative infinity.
 */
#pragma once

#include "engine/math/Vector3.h"

/// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
    Vector3 min{HUGE_VALF, HUGE_VALF, HUGE_VALF};
    Vector3 max{-HUGE_VALF, -HUGE_VALF, -HUGE_VALF};

    [[nodiscard]] constexpr bool IsEmpty() const { return min.x > max.x; }
    [[nodiscard]] constexpr Vector3 center() const { return IsEmpty() ? Vector3{} : (min + max) * 0.5f; }
    [[nodiscard]] constexpr Vector3 size() const { return IsEmpty() ? Vector3{} : max - min; }
    [[nodiscard]] constexpr Vector3 extents() const { return size() * 0.5f; }

    constexpr void Encapsulate(Vector3 point) { Encapsulate(Bounds{point, point}); }
    constexpr void Encapsulate(const Bounds& other) {
        min = Min(min, other.min);
        max = Max(max, other.max);
    }
};
