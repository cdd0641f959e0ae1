#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector4.h"

class DataNode;

/// A named motion of some objects: from a model, or written in content (docs/rendering.md).
struct AnimationClip {
    enum class WrapMode {
        Once,          ///< then it stops and rewinds
        Loop,          ///< round and round
        ClampForever,  ///< then it holds its last pose
    };

    /// One property of one object over time.
    struct Channel {
        enum class Property { Position, Rotation, Scale };
        enum class Interpolation { Linear, Step, Smooth };

        std::string path;  ///< from the animated object, as for `Transform::Find`; empty for that object itself
        Property property = Property::Position;
        Interpolation interpolation = Interpolation::Linear;
        std::vector<float> times;     ///< seconds, rising; at least one
        std::vector<Vector4> values;  ///< local; a vector in x, y and z, or a quaternion

        /// Held flat beyond the first and the last key.
        [[nodiscard]] Vector4 Sample(float time) const;
    };

    /// Raised through `Animation::onEvent` when playing passes its time.
    struct Cue {
        float time = 0.0f;
        std::string name;
    };

    std::string name;
    float length = 0.0f;  ///< seconds
    WrapMode wrapMode = WrapMode::Once;
    std::vector<Channel> channels;
    std::vector<Cue> events;
};

void Read(const DataNode& node, AnimationClip& clip);
