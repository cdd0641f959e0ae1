/*
 * Works out one pose from the playing clips and writes it to the transforms. `Bind` maps each
 * channel to a slot, which clips that move the same property of the same transform share. `Pose`
 * then resets the slots to rest and goes up through the layers: `Blend` gathers weighted sums,
 * `CommitLayer` lays them over the result so far, and `Add` puts differences on top. The
 * transforms are written once, at the end.
 */
#include "engine/animation/PoseMixer.h"

#include <algorithm>

#include "engine/animation/PoseMath.h"

namespace {

using Property = AnimationClip::Channel::Property;

Vector4 Get(const Transform& transform, Property property) {
    if (property == Property::Rotation) return ToVector(transform.localRotation());
    const Vector3 v = property == Property::Position ? transform.localPosition() : transform.localScale();
    return {v.x, v.y, v.z, 0};
}

void Set(Transform& transform, Property property, Vector4 v) {
    switch (property) {
        case Property::Position: return transform.SetLocalPosition({v.x, v.y, v.z});
        case Property::Rotation: return transform.SetLocalRotation(ToRotation(v).Normalized());
        case Property::Scale: return transform.SetLocalScale({v.x, v.y, v.z});
    }
}

// A looping state's `time` can stand at the lap's end, or be set from outside to anything, so it
// is wrapped again here.
float TimeInClip(const AnimationState& state) {
    return state.loops() ? Math::Repeat(state.time, state.length()) : state.time;
}

}  // namespace

// `slotsByState` runs parallel to `states`, and new states are bound as they turn up. States may
// therefore be appended, but not removed or reordered.
void PoseMixer::Pose(const std::deque<AnimationState>& states) {
    while (slotsByState.size() < states.size()) Bind(states[slotsByState.size()].clip());
    playing.clear();
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].enabled && states[i].weight > 0.0f) playing.push_back({&states[i], slotsByState[i]});
    }
    // Leaving the transforms alone lets the objects keep the last pose of a clip that has stopped.
    if (playing.empty()) return;

    const auto stage = [](const Playing& clip) { return std::pair(clip.state->layer, clip.state->blendMode); };
    // By layer, then with blending clips ahead of additive ones, following the order of the enum.
    // Differences thus go on top of their own layer's blend.
    std::ranges::sort(playing, {}, stage);
    for (Slot& slot : slots) slot.value = slot.rest;
    for (std::size_t i = 0; i < playing.size(); ++i) {
        if (playing[i].state->blendMode == AnimationState::BlendMode::Additive) {
            Add(playing[i]);
            continue;
        }
        Blend(playing[i]);
        // Clips of the same layer have to be summed up before their average can be taken, so the
        // commit waits for the last of them.
        if (i + 1 == playing.size() || stage(playing[i + 1]) != stage(playing[i])) CommitLayer();
    }
    for (const Slot& slot : slots) {
        if (slot.target) Set(*slot.target, slot.property, slot.value);
    }
}

void PoseMixer::Bind(const AnimationClip& clip) {
    std::vector<std::size_t>& indices = slotsByState.emplace_back();
    for (const AnimationClip::Channel& channel : clip.channels) {
        const Handle<Transform> target = channel.path.empty() ? Handle<Transform>(&root) : root.Find(channel.path);
        const auto known = std::ranges::find_if(
            slots, [&](const Slot& slot) { return slot.target == target && slot.property == channel.property; });
        // The index is taken before the slot is added, since growing the vector can invalidate
        // `known`. A path that finds nothing gets an index too, which keeps `indices` in step with
        // the clip's channels.
        indices.push_back(known - slots.begin());
        if (known == slots.end())
            slots.push_back({target, channel.property, target ? Get(*target, channel.property) : Vector4()});
    }
}

void PoseMixer::Blend(const Playing& clip) {
    const AnimationState& state = *clip.state;
    const float time = TimeInClip(state);
    for (std::size_t i = 0; i < clip.slots.size(); ++i) {
        Slot& slot = slots[clip.slots[i]];
        Vector4 value = state.clip().channels[i].Sample(time);
        // A quaternion and its negative are the same rotation but would cancel out in a sum. The
        // first clip of a layer is aligned to the result below it, later ones also to the sum so
        // far.
        if (slot.property == Property::Rotation) value = Aligned(value, slot.value + slot.layerSum);
        slot.layerSum = slot.layerSum + value * state.weight;
        slot.layerWeight += state.weight;
    }
}

void PoseMixer::CommitLayer() {
    for (Slot& slot : slots) {
        if (slot.layerWeight == 0.0f) continue;
        // Weights 0.5 and 0.25 are averaged over 0.75, and that average then replaces 75% of what
        // lies below. Rotations are brought back to unit length later, in `Set`.
        slot.value = Math::Lerp(slot.value, slot.layerSum * (1.0f / slot.layerWeight), slot.layerWeight);
        slot.layerSum = {};
        slot.layerWeight = 0.0f;
    }
}

void PoseMixer::Add(const Playing& clip) {
    const AnimationState& state = *clip.state;
    const float time = TimeInClip(state);
    for (std::size_t i = 0; i < clip.slots.size(); ++i) {
        Slot& slot = slots[clip.slots[i]];
        const AnimationClip::Channel& channel = state.clip().channels[i];
        const Vector4 first = channel.values.front(), now = channel.Sample(time);
        if (slot.property == Property::Rotation) {
            // The turn from the first key to now, in the object's own axes, hence multiplied on
            // the right.
            const Quaternion turn = ToRotation(first).Inverse() * ToRotation(now);
            slot.value = ToVector(ToRotation(slot.value) * Quaternion::Lerp({}, turn, state.weight));
        } else {
            // A position that has gone from 1 to 3 adds 1 at weight 0.5. Scales are added in the
            // same way, not multiplied.
            slot.value = slot.value + (now - first) * state.weight;
        }
    }
}
