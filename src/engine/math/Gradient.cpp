/*
 * Finds the keys around a time by binary search, so they must be sorted, and blends their colours.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

#include "engine/math/Math.h"

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::WHITE;
    // The first key later than `time`. Where two keys share a time the last one wins, which makes
    // a hard step.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->color;
    const Key& before = *std::prev(after);
    if (after == keys.end()) return before.color;
    return Math::Lerp(before.color, after->color, Math::InverseLerp(before.time, after->time, time));
}
