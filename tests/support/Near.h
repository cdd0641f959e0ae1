#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

/// For `EXPECT_TRUE`: whether two points lie within `tolerance` of each other.
inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 0.001f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}
