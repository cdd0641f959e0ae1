#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

/// A seeded sequence of numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    /// In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    float Range(float lowest, float highest) { return Math::LerpUnclamped(lowest, highest, Value()); }
    /// `end` is never drawn; an empty range gives `first`.
    int Range(int first, int end);
    Vector3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state;
};
