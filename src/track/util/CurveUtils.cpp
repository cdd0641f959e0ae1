/*
 * Makes a curve odd by dropping its negative keys and adding the point reflection of the others.
 */
#include "track/util/CurveUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Curve.h"

namespace {

constexpr float NEAR_ZERO = 0.01f;

}  // namespace

void CurveUtils::MirrorXY(Curve& curve) {
    std::vector<Curve::Key> keys;
    for (const Curve::Key& key : curve.keys) {
        if (key.time < -NEAR_ZERO) continue;
        if (std::abs(key.time) < NEAR_ZERO && std::abs(key.value) < NEAR_ZERO) {
            keys.push_back({0.0f, 0.0f, key.inTangent, key.outTangent});
        } else {
            keys.push_back(key);
            // A key at (2, 3) gains one at (-2, -3). Slopes keep their sign, but the tangents
            // trade places because time runs the other way.
            keys.push_back({-key.time, -key.value, key.outTangent, key.inTangent});
        }
    }
    std::ranges::stable_sort(keys, {}, &Curve::Key::time);
    curve.keys = std::move(keys);

    // The exact comparison works because keys near the origin were set to zero above.
    const auto origin =
        std::ranges::find_if(curve.keys, [](const auto& key) { return key.time == 0 && key.value == 0; });
    if (origin != curve.keys.end()) curve.SmoothTangents(origin - curve.keys.begin());
}
