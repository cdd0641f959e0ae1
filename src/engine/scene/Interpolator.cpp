/*
 * Records the local poses of followed transforms around each physics step, then shows them part of
 * the way along that motion. `BeforeStep` and `AfterStep` bracket a step, `Apply` sets the shown
 * pose, and `Restore` brings back the actual one before the next step measures from it.
 */
#include "engine/scene/Interpolator.h"

Interpolator::Pose Interpolator::Pose::Of(const Transform& transform) {
    return {transform.localPosition(), transform.localRotation()};
}

void Interpolator::Pose::ApplyTo(Transform& transform) const {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
}

template <class Visit>
void Interpolator::ForEach(Visit visit) {
    for (Follower& follower : followers) {
        if (follower.transform) visit(follower, *follower.transform);
    }
}

void Interpolator::Follow(Transform& transform, bool follow) {
    // Drops the old entry as well as dead ones, so following twice leaves a single follower, and
    // `follow` false simply removes it.
    std::erase_if(followers, [&](const Follower& old) { return !old.transform || old.transform == &transform; });
    const Pose pose = Pose::Of(transform);
    if (follow) followers.push_back({&transform, pose, pose, pose, pose});
}

void Interpolator::Reset(const Transform& transform) {
    for (Follower& follower : followers) {
        // With both poses equal there is no lag, so a jump is shown at once instead of being swept
        // through.
        if (follower.transform == &transform) follower.before = follower.after = Pose::Of(transform);
    }
}

void Interpolator::BeforeStep() {
    ForEach([](Follower& follower, Transform& transform) { follower.before = Pose::Of(transform); });
}

void Interpolator::AfterStep() {
    ForEach([](Follower& follower, Transform& transform) { follower.after = Pose::Of(transform); });
}

void Interpolator::Apply(float fraction) {
    // The lag is taken off the present pose, not blended between two old ones, so a move made this frame is kept.
    ForEach([fraction](Follower& follower, Transform& transform) {
        const Pose& before = follower.before;
        const Pose& after = follower.after;
        const Pose actual = Pose::Of(transform);
        const Quaternion between = Quaternion::Lerp(before.rotation, after.rotation, fraction);
        // With x going from 0 to 1 and a fraction of 0.25, the lag is (0 - 1) * 0.75 = -0.75, so x
        // is shown at 0.25. If x was set to 3 after the step, it is shown at 2.25. The rotation
        // likewise applies the turn from `after` back to `between` to the actual one.
        const Pose shown{actual.position + (before.position - after.position) * (1.0f - fraction),
                         between * after.rotation.Inverse() * actual.rotation};
        follower.actual = actual;
        follower.shown = shown;
        shown.ApplyTo(transform);
    });
}

void Interpolator::Restore() {
    ForEach([](Follower& follower, Transform& transform) {
        // A pose that differs from the shown one was set since `Apply`, and is kept.
        if (Pose::Of(transform) == follower.shown) follower.actual.ApplyTo(transform);
    });
}
