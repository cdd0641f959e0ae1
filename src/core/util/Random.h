#pragma once

#include "engine/math/RandomStream.h"

namespace Brumblo {

/// A generator of a bot's own, so that its choices repeat whatever else draws numbers.
class Random {
public:
    /// Seeded with the system tick count.
    Random();
    explicit Random(int seed);

    /// `maxValue` is never drawn.
    int Range(int minValue, int maxValue) { return stream.Range(minValue, maxValue); }
    float Range(float minValue, float maxValue);

private:
    RandomStream stream;
};

}  // namespace Brumblo
