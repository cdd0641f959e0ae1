#pragma once

#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"

class Transform;

/// Eases a value from where it stands to a goal. Tweens run in real time, whatever the time scale, and go on while
/// their target is inactive; they end with it. Of two that change the same value, the younger one shows.
///
///     Tweens::MoveLocal(card->transform(), {}, 0.7f).SetEase(Ease::OutBack).OnComplete([this] { Settle(); });
namespace Tweens {

/// Shows the eased progress: 0 at the start, 1 at the end, and beyond either in an overshoot.
using Apply = std::function<void(float progress)>;
/// Reads the starting value when the delay has passed.
using Begin = std::function<Apply()>;

/// What all the others are made of.
Tween Start(const Watchable& target, float seconds, Begin begin);

/// From what `get` gives when the tween starts.
template <class T, class Getter, class Setter>
Tween To(const Watchable& target, Getter get, Setter set, T to, float seconds) {
    return Start(target, seconds, [=]() -> Apply {
        return [=, from = T(get())](float t) { set(t == 1.0f ? to : Math::LerpUnclamped(from, to, t)); };
    });
}

/// Hands `set` the values from `from` to `to`.
template <class T, class Setter>
Tween Value(const Watchable& target, T from, T to, float seconds, Setter set) {
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

/// In world space.
Tween Move(Transform& target, Vector3 to, float seconds);
Tween MoveLocal(Transform& target, Vector3 to, float seconds);
/// In world space; each Euler angle turns the short way.
Tween Rotate(Transform& target, Vector3 toDegrees, float seconds);
Tween RotateLocal(Transform& target, Vector3 toDegrees, float seconds);
Tween Scale(Transform& target, Vector3 to, float seconds);
Tween Scale(Transform& target, float to, float seconds);

/// The alpha of a widget or a panel.
template <class Target>
Tween Fade(Target& target, float to, float seconds) {
    return To(
        target, [&target] { return target.alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, seconds);
}

/// Stops the tweens of that transform or component where they are, without completing them.
void Kill(const Watchable& target);

/// What the engine's loop calls.
namespace Loop {

void Advance(float realSeconds);
void Reset();

}  // namespace Loop
}  // namespace Tweens
