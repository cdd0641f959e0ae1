#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

class WidgetAnimation;

/// The widget animations of one group on and below an object, played together.
/// Each play replaces the one before, whose completion is then never called.
class AnimationGroup {
public:
    AnimationGroup() = default;
    AnimationGroup(const AnimationGroup&) = delete;
    AnimationGroup& operator=(const AnimationGroup&) = delete;
    ~AnimationGroup() { StopListening(); }

    /// Inactive objects are searched too.
    void Collect(const GameObject& root, int group);
    [[nodiscard]] bool empty() const { return animations.empty(); }

    /// `onFinished` runs when the last one ends; never for an empty group. Those on hidden objects jump to their end.
    void PlayForward(Callback onFinished = {}) { Play(true, std::move(onFinished)); }
    void PlayReverse(Callback onFinished = {}) { Play(false, std::move(onFinished)); }
    /// Shows every first pose at once, and calls nothing.
    void Rewind();

private:
    void Play(bool forward, Callback onFinished);
    void CompleteIfDone();
    void StopListening();

    std::vector<Handle<WidgetAnimation>> animations;
    Callback completion;
};
