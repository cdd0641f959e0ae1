/*
 * Scrambles a counter that each draw advances by a fixed odd step, so the order of calls decides
 * which number each one gets.
 */
#include "engine/math/RandomStream.h"

int RandomStream::Range(int first, int end) {
    if (end <= first) return first;
    // Widened first, since the span between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(Next() % count));
}

Vector3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1.0f) return point;
    }
}

std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return bits ^ (bits >> 31);
}
