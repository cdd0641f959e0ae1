#pragma once

#include <memory>

#include "engine/math/Vector3.h"

class AudioClip;

/// One sounding of a clip. Its owner keeps its settings up to date, and the mixer moves it along and ends it.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1.0f;
    float pitch = 1.0f;
    Vector3 direction;   ///< from the listener, in the listener's space; zero sounds from everywhere
    int priority = 128;  ///< when channels run short, lower numbers are heard
    bool loop = false;
    bool paused = false;
    bool ended = false;
    float time = 0.0f;  ///< seconds into the clip
};
