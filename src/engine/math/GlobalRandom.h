#pragma once

#include "engine/math/RandomStream.h"

/// The generator behind the game's own decisions. Some of what is seen or heard draws from it too, such as the sound
/// and the sparks of a knock, and it does so the same whether or not there is a screen. What only the renderer needs,
/// such as particles in flight and a kart's animation, has a `RandomStream` of its own. Either way a seed replays the
/// same game with or without a screen.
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
