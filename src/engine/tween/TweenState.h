#pragma once

#include "engine/tween/Tweens.h"

/// The runner's record of one tween.
struct TweenState {
    Handle<const Watchable> target;
    float duration = 0.0f;
    Tweens::Begin begin;
    Tweens::Apply apply = {};  ///< empty until the delay has passed
    Callback onComplete = {};
    Ease ease = Ease::Linear;
    Tween::Loop loop = Tween::Loop::Restart;
    int plays = 1;
    double elapsed = 0.0;  ///< negative during the delay
    bool ended = false;

    [[nodiscard]] bool IsActive() const { return !ended && target; }
    void Advance(float seconds);
};
