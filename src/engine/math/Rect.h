/*
 * Stores one corner and a size, and derives the opposite corner and the centre from them on
 * demand.
 */
#pragma once

#include "engine/math/Vector2.h"

/// An upright rectangle, from its lower left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] constexpr Vector2 min() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 center() const { return min() + size() * 0.5f; }
    // The left and lower edges count as inside, the right and upper ones do not: with x = 2 and
    // width = 3, 2 is in and 5 is out.
    [[nodiscard]] constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};
