#pragma once

#include <deque>
#include <span>

#include "engine/animation/AnimationState.h"
#include "engine/scene/Transform.h"

/// Blends the playing clips of one `Animation` into the transforms that they name.
/// While some clip plays, whatever another clip can move and none is moving goes back to where it was when the mixer
/// first met it.
class PoseMixer {
public:
    explicit PoseMixer(Transform& root) : root(root) {}

    /// Does nothing while no clip is playing.
    void Pose(const std::deque<AnimationState>& states);

private:
    using Property = AnimationClip::Channel::Property;

    /// One property of one transform.
    struct Slot {
        Handle<Transform> target;
        Property property;
        Vector4 rest;
        Vector4 value;
        Vector4 layerSum;
        float layerWeight = 0.0f;
    };

    struct Playing {
        const AnimationState* state;
        std::span<const std::size_t> slots;  ///< by channel
    };

    void Bind(const AnimationClip& clip);
    void Blend(const Playing& clip);
    void CommitLayer();
    void Add(const Playing& clip);

    Transform& root;
    std::vector<Slot> slots;
    std::vector<std::vector<std::size_t>> slotsByState;
    std::vector<Playing> playing;
};
