/*
 * Evaluates a curve from the two keys around a time and works out tangents for smooth keys. Both
 * rely on the keys being sorted by time.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time == from.time ? 0.0f : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Written as a negation so that NaN also ends here and never reaches the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The checks above leave a key on either side, and `to` is strictly later than `time`, so
    // `span` is above zero.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    // Tangents are per unit of time, so `span` scales them to the 0..1 of `t`.
    return rest * rest * ((1.0f + 2.0f * t) * from.value + t * span * from.outTangent) +
           t * t * ((3.0f - 2.0f * t) * to->value - rest * span * to->inTangent);
}

void Curve::SmoothTangents(std::size_t index) {
    if (keys.size() < 2) return;
    Key& key = keys[index];
    // A key at either end has one neighbour and uses that slope for both sides, which makes it the
    // tangent.
    const float before = index > 0 ? Slope(keys[index - 1], key) : Slope(key, keys[1]);
    const float after = index + 1 < keys.size() ? Slope(key, keys[index + 1]) : before;
    // The harmonic mean is never more than twice the gentler slope, which keeps the curve between its keys.
    key.inTangent = key.outTangent = before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}
