#pragma once

#include <vector>

/// A value over time: cubic Hermite between its keys, held flat beyond the first and the last.
struct Curve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;  ///< value per unit of time
        float outTangent = 0.0f;
    };

    std::vector<Key> keys;  ///< by rising time

    /// 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;
    /// Gives a key the tangent that runs smoothly through it without overshooting its neighbours.
    void SmoothTangents(std::size_t index);
};
