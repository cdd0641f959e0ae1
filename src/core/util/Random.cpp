/*
 * Seeds a private number stream and scales its values to a range of floats.
 */
#include "core/util/Random.h"

#include "engine/scene/Time.h"

namespace Brumblo {

Random::Random() : Random(Time::systemTickCount()) {}

Random::Random(int seed) : stream(static_cast<std::uint64_t>(seed)) {}

float Random::Range(float minValue, float maxValue) {
    // Widening `maxValue` makes the arithmetic double, so the span between two far-apart floats
    // cannot overflow.
    return static_cast<float>(minValue + (double{maxValue} - minValue) * stream.Value());
}

}  // namespace Brumblo
