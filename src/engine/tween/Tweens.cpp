/*
 * Owns the running tweens and steps them. The public functions wrap a getter and a setter of the
 * target into a `Begin`, and `Start` puts it on the list as a record. `Loop::Advance` then steps
 * each active record and sweeps out the ended ones, while callers hold only weak handles.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenState.h"

namespace {

std::vector<std::shared_ptr<TweenState>> running;  ///< oldest first

using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(Vector3);

Tween Change(Transform& target, Getter get, Setter set, Vector3 to, float seconds) {
    return Tweens::To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween Turn(Transform& target, Getter get, Setter set, Vector3 to, float seconds) {
    // The start is read inside the lambda, hence after any delay. The captured address of the
    // target is used only while the record's handle to it still holds.
    return Tweens::Start(target, seconds, [=, &target]() -> Tweens::Apply {
        const Vector3 from = (target.*get)();
        const Vector3 turn{Math::DeltaAngle(from.x, to.x), Math::DeltaAngle(from.y, to.y),
                           Math::DeltaAngle(from.z, to.z)};
        // The goal is reached as an equivalent angle, not necessarily the given one: from 350 to
        // 10 the turn is 20, and the last value set is 370.
        return [=, &target](float t) { (target.*set)(from + turn * t); };
    });
}

}  // namespace

Tween Tweens::Start(const Watchable& target, float seconds, Begin begin) {
    running.push_back(std::make_shared<TweenState>(TweenState{&target, seconds, std::move(begin)}));
    // The list keeps the only lasting ownership, so removal from it is what makes the handle
    // expire.
    return Tween(running.back());
}

Tween Tweens::Move(Transform& target, Vector3 to, float seconds) {
    return Change(target, &Transform::position, &Transform::SetPosition, to, seconds);
}

Tween Tweens::MoveLocal(Transform& target, Vector3 to, float seconds) {
    return Change(target, &Transform::localPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tweens::Rotate(Transform& target, Vector3 toDegrees, float seconds) {
    return Turn(target, &Transform::eulerAngles, &Transform::SetEulerAngles, toDegrees, seconds);
}

Tween Tweens::RotateLocal(Transform& target, Vector3 toDegrees, float seconds) {
    return Turn(target, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, toDegrees, seconds);
}

Tween Tweens::Scale(Transform& target, Vector3 to, float seconds) {
    return Change(target, &Transform::localScale, &Transform::SetLocalScale, to, seconds);
}

Tween Tweens::Scale(Transform& target, float to, float seconds) {
    return Scale(target, Vector3::ONE * to, seconds);
}

void Tweens::Kill(const Watchable& target) {
    // Marks without erasing, because a tween's own callback may call this while `Advance` is
    // walking the list by index.
    for (const auto& tween : running) tween->ended |= tween->target == &target;
}

void Tweens::Loop::Advance(float realSeconds) {
    // By index, and only up to today's count: a completion may start tweens, which wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // The reference survives growth of the list during the call, since the vector holds
        // pointers and the records themselves do not move.
        TweenState& tween = *running[i];
        // Checked at each turn, as an earlier tween in the same pass may have killed this one.
        if (tween.IsActive()) Guarded("A tween", [&] { tween.Advance(realSeconds); });
    }
    // Covers completed and killed tweens as well as those whose target is gone.
    std::erase_if(running, [](const auto& tween) { return !tween->IsActive(); });
}

void Tweens::Loop::Reset() {
    running.clear();
}
