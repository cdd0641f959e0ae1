/*
 * Pins down the conventions that callers of the maths code depend on: handedness and order of
 * turns, rounding, curve shape, repeatable random draws and the range of noise. The tests share no
 * state, and most of them run a table of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Curve.h"
#include "engine/math/Matrix4.h"
#include "engine/math/RandomStream.h"
#include "support/Near.h"

TEST(Quaternion, TurnsInALeftHandedSpaceRollFirstAndYawLast) {
    struct Case {
        Vector3 angles, from, to;
    };
    // In the last case roll takes right to up, pitch takes up to forward, and yaw takes forward
    // back to right; another order would end elsewhere.
    for (const auto& [angles, from, to] : {Case{{0, 90, 0}, Vector3::FORWARD, Vector3::RIGHT},
                                           {{90, 0, 0}, Vector3::FORWARD, -Vector3::UP},
                                           {{0, 0, 90}, Vector3::RIGHT, Vector3::UP},
                                           {{90, 90, 90}, Vector3::RIGHT, Vector3::RIGHT}})
        EXPECT_TRUE(Near(Quaternion::Euler(angles) * from, to));
}

TEST(Quaternion, GivesItsAnglesBackWithinOneTurn) {
    EXPECT_TRUE(Near(Quaternion::Euler(-20, 200, -45).EulerAngles(), {340, 200, 315}));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the split is a
    // convention: yaw gets it all.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 0).EulerAngles(), {90, 30, 0}));
}

TEST(Quaternion, LooksAndTurnsAlongAwkwardDirections) {
    // Up is parallel to the usual up vector, and straight back leaves the axis of the shortest
    // turn open.
    for (const Vector3 direction : {Vector3{1, 2, 3}, Vector3::UP, -Vector3::FORWARD}) {
        EXPECT_TRUE(Near(Quaternion::LookRotation(direction) * Vector3::FORWARD, direction.Normalized()));
        EXPECT_TRUE(
            Near(Quaternion::FromToRotation(Vector3::FORWARD, direction) * Vector3::FORWARD, direction.Normalized()));
    }
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion());
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    struct Case {
        float value;
        int rounded;
    };
    for (const auto [value, rounded] : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {1e20f, INT32_MAX}, {NAN, 0}})
        EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
}

TEST(Curve, IsCubicBetweenItsKeysAndFlatBeyond) {
    const Curve ease{{{0, 0}, {2, 1}}};
    struct Case {
        float time, value;
    };
    // Half a second is a quarter of the way: 3 × 0.25² − 2 × 0.25³ = 0.15625.
    for (const auto [time, value] : {Case{-1, 0}, {0.5f, 0.15625f}, {1, 0.5f}, {3, 1}, {NAN, 0}})
        EXPECT_FLOAT_EQ(ease.Evaluate(time), value) << time;
    // Both slopes equal the straight line's 10 / 2 = 5, so the cubic becomes that line: 10 + 0.5 ×
    // 5.
    EXPECT_FLOAT_EQ((Curve{{{1, 10, 5, 5}, {3, 20, 5, 5}}}).Evaluate(1.5f), 12.5f);
}

TEST(RandomStream, ReplaysItsSeedAndNeverDrawsTheEnd) {
    RandomStream first(7), second(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const int number = first.Range(-1, 3);
        ASSERT_EQ(number, second.Range(-1, 3));
        drawn.insert(number);
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
}

TEST(PerlinNoise, IsSmoothAndStaysInRange) {
    for (float x = -5.0f; x < 5.0f; x += 0.01f) {
        const float value = Math::PerlinNoise(x, 0.3f * x);
        ASSERT_NEAR(value, 0.5f, 0.5f);
        ASSERT_NEAR(value, Math::PerlinNoise(x + 0.01f, 0.3f * x), 0.02f);
    }
}
