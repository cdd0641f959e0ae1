/*
 * Each operation locks the weak reference to the tween's record and does nothing once the record
 * is gone. The setters return a copy of the handle, so that calls can be chained.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // The delay is time below zero: 0.5 seconds set the clock to -0.5. This overwrites whatever
    // had already elapsed.
    if (const auto tween = state.lock()) tween->elapsed = -seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (const auto tween = state.lock()) {
        tween->plays = count;
        tween->loop = loop;
    }
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto tween = state.lock()) tween->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    // Only a mark; the runner drops the record at the end of its next advance.
    if (const auto tween = state.lock()) tween->ended = true;
}
