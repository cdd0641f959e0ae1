#pragma once

#include <vector>

#include "engine/math/Color.h"

/// A colour over 0..1: linear between its keys, held beyond the first and the last.
/// In content, `[[time, colour], ...]`.
struct Gradient {
    struct Key {
        float time = 0.0f;
        Color color;
    };

    std::vector<Key> keys;  ///< by rising time

    /// White for a gradient without keys.
    [[nodiscard]] Color Evaluate(float time) const;
};
