#pragma once

#include "engine/math/RandomStream.h"

/// The generator behind the game's own decisions. What is only seen or heard draws from a `RandomStream` of its own,
/// so that a seed replays the same game with or without a screen.
namespace GlobalRandom {

inline RandomStream stream;

inline void Seed(int seed) {
    stream = RandomStream(static_cast<std::uint64_t>(seed));
}

/// In [0, 1).
inline float Value() {
    return stream.Value();
}

inline float Range(float lowest, float highest) {
    return stream.Range(lowest, highest);
}

/// `end` is never drawn.
inline int Range(int first, int end) {
    return stream.Range(first, end);
}

}  // namespace GlobalRandom
