/*
 * Reads clips from JSON and works out a channel's value at a given time. `Read` builds the clip
 * and `ReadChannel` its channels, refusing the key lists that `Channel::Sample` could not handle:
 * it counts on at least one key and on rising times.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/PoseMath.h"
#include "engine/assets/Fields.h"

namespace {

using Channel = AnimationClip::Channel;

/// A key's neighbour, on the same side of the sphere as `near` if it is a rotation.
Vector4 KeyNear(const Channel& channel, std::size_t key, Vector4 near) {
    return channel.property == Channel::Property::Rotation ? Aligned(channel.values[key], near) : channel.values[key];
}

/// Per second; the first and the last key are eased out of and into.
Vector4 Slope(const Channel& channel, std::size_t key, Vector4 near) {
    // The end keys lack a neighbour on one side, so this also keeps the indices below in range.
    if (key == 0 || key + 1 == channel.times.size()) return {};
    const Vector4 rise = KeyNear(channel, key + 1, near) - KeyNear(channel, key - 1, near);
    // Neighbours at 1 and 3 seconds with values 2 and 6 give a slope of 2.
    return rise * (1.0f / (channel.times[key + 1] - channel.times[key - 1]));
}

Channel ReadChannel(const DataNode& node) {
    Channel channel;
    Fields fields({node});
    fields.Add("path", channel.path);
    fields.Require("property", channel.property);
    fields.Add("interpolation", channel.interpolation);
    const std::optional<DataNode> keys = fields.Take("keys");
    fields.RejectUnknown();
    if (!keys || keys->Elements().empty()) node.Fail("needs at least one of its \"keys\"");

    for (const DataNode& key : keys->Elements()) {
        const auto [time, x, y, z] = key.As<std::array<float, 4>>();
        // Equal times would leave a span of zero, by which sampling divides.
        if (!channel.times.empty() && time <= channel.times.back()) key.Fail("is not later than the key before it");
        channel.times.push_back(time);
        const bool turns = channel.property == Channel::Property::Rotation;
        // Rotations are written as Euler angles but kept as quaternions; for the other properties
        // the fourth number stays 0.
        channel.values.push_back(turns ? ToVector(Quaternion::Euler(x, y, z)) : Vector4{x, y, z, 0});
    }
    return channel;
}

}  // namespace

Vector4 Channel::Sample(float time) const {
    // The first key later than `time`. A time exactly on a key belongs to the span that starts
    // there: with keys at 0, 1 and 2, time 1 gives `next` 2.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size() || interpolation == Interpolation::Step) return values[next - 1];

    const Vector4 from = values[next - 1], to = KeyNear(*this, next, from);
    const float t = Math::InverseLerp(times[next - 1], times[next], time);
    Vector4 value = Math::LerpUnclamped(from, to, t);
    if (interpolation == Interpolation::Smooth) {
        // Together with the smooth step this makes a cubic Hermite curve, which passes through
        // both keys with their slopes. From 0 to 1 in one second, with slopes 1 and 0, the middle
        // is 0.5 + 0.5 * 0.25 = 0.625.
        const Vector4 bend = Slope(*this, next - 1, from) * (1 - t) - Slope(*this, next, from) * t;
        value = Math::LerpUnclamped(from, to, Math::SmoothStep(0, 1, t)) +
                bend * (t * (1 - t) * (times[next] - times[next - 1]));
    }
    // Blending quaternions number by number changes their length, so it is restored here.
    return property == Property::Rotation ? ToVector(ToRotation(value).Normalized()) : value;
}

void Read(const DataNode& node, AnimationClip& clip) {
    Fields fields({node});
    fields.Require("name", clip.name);
    fields.Add("wrapMode", clip.wrapMode);
    fields.Add("length", clip.length);
    if (const auto channels = fields.Take("channels")) {
        for (const DataNode& channel : channels->Elements()) {
            clip.channels.push_back(ReadChannel(channel));
            // The written length is a minimum: 1 with a last key at 1.5 becomes 1.5, while a
            // longer one holds the last pose until it ends.
            clip.length = std::max(clip.length, clip.channels.back().times.back());
        }
    }
    if (const auto events = fields.Take("events")) {
        for (const auto& [name, time] : events->Members()) {
            clip.events.push_back({time.As<float>(), name});
            clip.length = std::max(clip.length, clip.events.back().time);
        }
    }
    fields.RejectUnknown();
}
