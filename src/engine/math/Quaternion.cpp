/*
 * Builds, blends and reads back rotations, taking and giving degrees and working in radians
 * inside. Slerp and the conversion from a matrix are handed to glm through small converters; the
 * rest is worked out here. Input without a direction, such as a zero axis, falls back to no
 * rotation instead of dividing by zero.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float GIMBAL_LOCK_SINE = 0.999999f;
constexpr float OPPOSITE_COSINE = -0.999999f;

glm::quat ToGlm(Quaternion q) {
    // This constructor takes w first, while `Quaternion` lists it last.
    return {q.w, q.x, q.y, q.z};
}

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float ToPositiveDegrees(float radians) {
    const float degrees = Math::Repeat(radians * Math::RAD_TO_DEG, 360.0f);
    // Wrapping a tiny negative angle can round to 360 itself, which the range [0, 360) leaves out.
    return degrees < 360.0f ? degrees : 0.0f;
}

}  // namespace

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, Vector3::UP) * AngleAxis(pitch, Vector3::RIGHT) * AngleAxis(roll, Vector3::FORWARD);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    if (degrees == 0.0f) return {};
    axis = axis.Normalized();
    if (axis == Vector3::ZERO) return {};
    const float half = degrees * Math::DEG_TO_RAD * 0.5f;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    if (forward == Vector3::ZERO) return {};
    const Vector3 right = Cross(up, forward).Normalized();
    // With `up` along `forward` there is no sideways direction to build on, so the shortest turn
    // is used and roll is left to it.
    if (right == Vector3::ZERO) return FromToRotation(Vector3::FORWARD, forward);
    // The columns are where x, y and z end up. The second is recomputed from the other two,
    // because the given `up` need not be square to `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = ::Dot(from, to);
    // Near 180 degrees both the cross product and 1 + cosine vanish, leaving nothing to normalize.
    if (cosine < OPPOSITE_COSINE) {
        // Any axis square to `from` turns it round; crossing with x finds one, unless `from` lies close along x.
        const Vector3 other = std::abs(from.x) < 0.9f ? Vector3::RIGHT : Vector3::UP;
        return AngleAxis(180.0f, Cross(from, other));
    }
    // Cross product and 1 + cosine together are the half-angle quaternion, but for its length.
    // From x to y they give (0, 0, 1, 1), normalized to (0, 0, 0.707, 0.707): 90 degrees about z.
    const Vector3 axis = Cross(from, to);
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Math::Clamp01(t))).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    const float keep = 1.0f - Math::Clamp01(t);
    // q and -q are the same rotation, so a negative dot product flips `to` and the blend takes the
    // short way.
    const float take = Math::Clamp01(t) * Math::Sign(Dot(from, to));
    return Quaternion{from.x * keep + to.x * take, from.y * keep + to.y * take, from.z * keep + to.z * take,
                      from.w * keep + to.w * take}
        .Normalized();
}

// Reads the angles from where the axes end up. Positive pitch tips forward down, so a forward.y of
// 0.5 is -30 degrees, returned as 330.
Vector3 Quaternion::EulerAngles() const {
    const Vector3 right = *this * Vector3::RIGHT;
    const Vector3 up = *this * Vector3::UP;
    const Vector3 forward = *this * Vector3::FORWARD;
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, std::hypot(forward.x, forward.z)));
    // Looking straight up or down, yaw and roll turn about the same axis: yaw takes all of it.
    if (std::abs(forward.y) > GIMBAL_LOCK_SINE) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0.0f};
    // Both pairs carry the cosine of the pitch as a common factor, which cancels here but is near
    // zero in the case above.
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-6f ? Quaternion{x / length, y / length, z / length, w / length} : Quaternion{};
}
