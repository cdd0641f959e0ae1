/*
 * Plays a set of widget animations as one and reports a single completion. `Collect` subscribes to
 * each member's finish event; every such event, and the end of `Play` itself, checks whether a
 * member still holds the group up. The subscriptions carry this object's address, so they are
 * withdrawn before the list is replaced and on destruction.
 */
#include "engine/widgets/AnimationGroup.h"

#include <algorithm>

#include "engine/widgets/WidgetAnimation.h"

void AnimationGroup::Collect(const GameObject& root, int group) {
    StopListening();
    animations = root.GetComponentsInChildren<WidgetAnimation>(true);
    std::erase_if(animations, [group](const auto& animation) { return animation->group != group; });
    for (const auto& animation : animations) animation->OnFinished.Subscribe(this, [this] { CompleteIfDone(); });
}

void AnimationGroup::Play(bool forward, Callback onFinished) {
    completion = std::move(onFinished);
    for (const auto& animation : animations) {
        if (!animation) continue;
        forward ? animation->PlayForward() : animation->PlayReverse();
        if (!animation->isActiveAndEnabled()) animation->SkipToEnd();
    }
    // If nothing is left playing, no finish event may follow, so the check is made here as well.
    if (!empty()) CompleteIfDone();
}

void AnimationGroup::Rewind() {
    completion = {};
    for (const auto& animation : animations) {
        if (animation) animation->Rewind();
    }
}

void AnimationGroup::CompleteIfDone() {
    // Members that were destroyed or hidden do not count, or the group could wait for them for
    // ever.
    const auto holdsUp = [](const auto& animation) {
        return animation && animation->isActiveAndEnabled() && animation->isPlaying();
    };
    // The completion is taken out before it runs, so it runs once, and it may start a new play
    // whose own completion is kept.
    if (std::ranges::none_of(animations, holdsUp)) Invoke(std::exchange(completion, {}));
}

void AnimationGroup::StopListening() {
    for (const auto& animation : animations) {
        if (animation) animation->OnFinished.Unsubscribe(this);
    }
}
