/*
 * Maps linear progress to eased progress. A curve in its `In` form is enough for the quadratic,
 * cubic and back families, because `Out` and `InOut` mirror it; sine and elastic have formulas of
 * their own.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace {

constexpr float BACK_TENSION = 1.70158f;  ///< overshoots by a tenth of the way
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float ELASTIC_DECAY = 10.0f;

float Square(float t) {
    return t * t;
}

float Cube(float t) {
    return t * t * t;
}

float Back(float t) {
    // Dips below zero first: at 0.5 it gives 0.25 * (1.351 - 1.702), about -0.088.
    return t * t * ((BACK_TENSION + 1.0f) * t - BACK_TENSION);
}

float Out(float (*in)(float), float t) {
    return 1.0f - in(1.0f - t);
}

float InOut(float (*in)(float), float t) {
    // Two half-size copies, the second turned about the middle. With `Square`, 0.25 gives 0.125
    // and 0.75 gives 0.875.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends bypass the formulas, since the elastic one would stop at about 1.0005 instead of 1.
    if (t <= 0.0f || t >= 1.0f) return Math::Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Square(t);
        case Ease::OutQuad: return Out(Square, t);
        case Ease::InOutQuad: return InOut(Square, t);
        case Ease::InOutCubic: return InOut(Cube, t);
        case Ease::InOutSine: return (1.0f - std::cos(Math::PI * t)) / 2.0f;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutElastic:
            return 1.0f - std::exp2(-ELASTIC_DECAY * t) * std::cos(2.0f * Math::PI * t / ELASTIC_PERIOD);
    }
    return t;
}
