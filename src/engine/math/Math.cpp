/*
 * Computes gradient noise: each corner of the grid cell around a point gets a hashed direction,
 * and the four slopes towards the point are blended along x, then y. No state is kept, so equal
 * coordinates give equal noise.
 */
#include "engine/math/Math.h"

#include <array>
#include <cstdint>

namespace Math {
namespace {

constexpr float DIAGONAL = 0.70710678f;

struct Gradient {
    float x, y;
};

constexpr std::array<Gradient, 8> GRADIENTS{{{1, 0},
                                             {DIAGONAL, DIAGONAL},
                                             {0, 1},
                                             {-DIAGONAL, DIAGONAL},
                                             {-1, 0},
                                             {-DIAGONAL, -DIAGONAL},
                                             {0, -1},
                                             {DIAGONAL, -DIAGONAL}}};

float Slope(std::uint32_t cellX, std::uint32_t cellY, float dx, float dy) {
    // Unsigned arithmetic wraps on overflow, where signed would be undefined.
    std::uint32_t hash = cellX * 0x9E3779B1u + cellY * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    // The top three bits give 0..7, one for each gradient.
    const Gradient gradient = GRADIENTS[hash >> 29];
    return gradient.x * dx + gradient.y * dy;
}

float Fade(float t) {
    // Runs from 0 to 1 with its first and second derivatives zero at both ends, so neighbouring
    // cells join without a crease.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

float PerlinNoise(float x, float y) {
    // Cell -1 becomes the largest unsigned value, and adding 1 wraps it to 0, so cells on both
    // sides of zero still share their corners.
    const auto cellX = static_cast<std::uint32_t>(FloorToInt(x));
    const auto cellY = static_cast<std::uint32_t>(FloorToInt(y));
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const float below = LerpUnclamped(Slope(cellX, cellY, dx, dy), Slope(cellX + 1, cellY, dx - 1, dy), Fade(dx));
    const float above =
        LerpUnclamped(Slope(cellX, cellY + 1, dx, dy - 1), Slope(cellX + 1, cellY + 1, dx - 1, dy - 1), Fade(dx));
    // Unit gradients keep the blend within ±√½, so a further √½ brings it within 0..1.
    return 0.5f + DIAGONAL * LerpUnclamped(below, above, Fade(dy));
}

}  // namespace Math
