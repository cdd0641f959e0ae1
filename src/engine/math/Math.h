#pragma once

#include <cmath>

/// Scalar maths with the conventions that the whole game relies on.
namespace Math {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;

/// Unlike `std::clamp`, reversed bounds are allowed: the lower one is tried first.
template <class T>
[[nodiscard]] constexpr T Clamp(T value, T lowest, T highest) {
    return value < lowest ? lowest : (value > highest ? highest : value);
}

[[nodiscard]] constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// +1 for zero.
[[nodiscard]] constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// Works for numbers, vectors and colours alike.
template <class T>
[[nodiscard]] constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
[[nodiscard]] constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

[[nodiscard]] constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

[[nodiscard]] inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

/// Wraps into 0..length, negative values included.
[[nodiscard]] inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

[[nodiscard]] inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

/// The shortest turn from one angle to another, in degrees.
[[nodiscard]] inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

/// Halves go to the even neighbour.
[[nodiscard]] inline float Round(float value) {
    return std::nearbyint(value);
}

/// Truncates towards zero; saturates outside the range of an int, and reads NaN as 0.
[[nodiscard]] constexpr int ToInt(double value) {
    return value == value ? static_cast<int>(Clamp(value, -2147483648.0, 2147483647.0)) : 0;
}

[[nodiscard]] inline int RoundToInt(float value) {
    return ToInt(Round(value));
}

[[nodiscard]] inline int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

[[nodiscard]] inline int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

/// Smooth gradient noise in about 0..1, and 0.5 at whole coordinates.
[[nodiscard]] float PerlinNoise(float x, float y);

}  // namespace Math
