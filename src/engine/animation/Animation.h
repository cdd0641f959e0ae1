#pragma once

#include <deque>

#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"

class PoseMixer;

/// Plays named clips on the objects under it. The clips' clocks run every frame, but the objects are only posed for
/// drawing, so game rules must not depend on where a bone is unless `alwaysAnimate` is set.
class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    void Declare(Fields& fields) override;

    bool alwaysAnimate = false;  ///< poses the objects in its late step, drawn or not: for cameras
    std::string playOnStart;     ///< a clip's name, or empty
    Event<const std::string&> onEvent;

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    /// Null when there is no clip of exactly that name. The pointer lasts as long as this component.
    [[nodiscard]] AnimationState* Find(std::string_view clipName);
    [[nodiscard]] std::deque<AnimationState>& states() { return states_; }

    // Each of these works within the clip's layer, does not rewind a clip that is playing, and returns false for an
    // unknown name.

    /// At full weight at once, stopping the others.
    bool Play(std::string_view clipName) { return CrossFade(clipName, 0.0f); }
    /// Fades it in and the others out; they stop when they have faded.
    bool CrossFade(std::string_view clipName, float seconds);
    /// Cross-fades when the others are about to end, which a looping one never is. Any other start cancels it.
    bool CrossFadeQueued(std::string_view clipName, float seconds);

    /// Poses the objects now.
    void Sample();
    /// Poses the objects of every animation that has run since it last did; the renderer calls it before drawing.
    static void SampleAll();

private:
    struct QueuedFade {
        AnimationState* state;
        float seconds;
    };

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Begin(AnimationState& state, float fadeSeconds);
    void Advance(AnimationState& state, float deltaTime);
    void CollectEvents(const AnimationState& state, float since);
    void StartQueued();
    /// Disabled, at its first frame and without weight, as a clip that has never played.
    static void StopAtStart(AnimationState& state);

    std::deque<AnimationState> states_;
    std::vector<QueuedFade> queue;
    std::vector<const std::string*> dueEvents;  ///< raised once every clip has moved on, since listeners start others
    std::unique_ptr<PoseMixer> mixer;           ///< made when first needed
    bool poseIsStale = true;
};
