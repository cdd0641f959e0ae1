#pragma once

#include "engine/math/Vector2.h"

/// The surface that the game is shown on. Whoever runs the engine keeps its size up to date.
namespace Screen {

inline int width = 1280;  ///< pixels
inline int height = 720;
inline bool keepAwake = false;  ///< set by the game, to keep the display from sleeping

[[nodiscard]] inline Vector2 size() {
    return {static_cast<float>(width), static_cast<float>(height)};
}

[[nodiscard]] inline float aspect() {
    return size().x / size().y;
}

}  // namespace Screen
