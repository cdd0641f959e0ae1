#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

/// How one `Animation` is playing one of its clips.
class AnimationState {
public:
    enum class BlendMode {
        Blend,     ///< replaces what lower layers do to the same properties, as far as its weight goes
        Additive,  ///< adds its difference from its own first frame
    };

    explicit AnimationState(std::shared_ptr<const AnimationClip> clip)
        : wrapMode(clip->wrapMode), clip_(std::move(clip)) {}

    bool enabled = false;
    float time = 0.0f;    ///< seconds; a looping clip's stays within one lap
    float speed = 1.0f;   ///< at 0 the clip is a pose, scrubbed through `time`
    float weight = 0.0f;  ///< 0..1; the clips of a layer share the pose by weight
    int layer = 0;        ///< a higher layer is blended over the lower ones
    BlendMode blendMode = BlendMode::Blend;
    AnimationClip::WrapMode wrapMode;

    [[nodiscard]] const AnimationClip& clip() const { return *clip_; }
    [[nodiscard]] const std::string& name() const { return clip_->name; }
    [[nodiscard]] float length() const { return clip_->length; }
    [[nodiscard]] float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    /// Whether its time wraps round: a clip of no length stays at its start.
    [[nodiscard]] bool loops() const { return wrapMode == AnimationClip::WrapMode::Loop && length() > 0.0f; }
    void SetNormalizedTime(float fraction) { time = fraction * length(); }

private:
    friend class Animation;

    std::shared_ptr<const AnimationClip> clip_;
    float targetWeight = 0.0f;
    float fadeRate = 0.0f;  ///< weight per second; 0 when it is not fading
};
