#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/tween/Ease.h"

struct TweenState;

/// Watches one running tween, made by the functions of Tweens.h. Dropping it leaves the tween running, and every
/// operation is harmless once the tween has ended.
class Tween {
public:
    enum class Loop { Restart, Yoyo };

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// Linear unless set.
    Tween SetEase(Ease ease) const;
    /// Real seconds before it starts. It sets out from the value that it finds then.
    Tween SetDelay(float seconds) const;
    /// `count` plays in all, or endlessly when negative. Every second play of a yoyo runs backwards.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Not called when the tween is killed or its target destroyed.
    Tween OnComplete(Callback callback) const;

    [[nodiscard]] bool IsActive() const;
    /// Stops it where it is.
    void Kill() const;

private:
    std::weak_ptr<TweenState> state;
};
