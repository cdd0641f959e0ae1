#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

TEST(Camera, FieldOfViewKeepingWidthWidensOnlyANarrowerScreen) {
    // 2 × atan(2), in degrees: a screen half as wide as framed doubles the tangent of the half angle.
    constexpr float DOUBLED_RIGHT_ANGLE = 126.869896f;
    struct Case {
        float fieldOfView, framedForAspect, aspect, expected;
    };
    for (auto [fieldOfView, framedForAspect, aspect, expected] : {
             Case{90, 4.0f / 3, 2.0f / 3, DOUBLED_RIGHT_ANGLE},
             {90, 1.6f, 0.8f, DOUBLED_RIGHT_ANGLE},
             {60, 4.0f / 3, 4.0f / 3, 60},
             {60, 4.0f / 3, 16.0f / 9, 60},
         })
        EXPECT_NEAR(Camera::FieldOfViewKeepingWidth(fieldOfView, framedForAspect, aspect), expected, 1e-3f)
            << fieldOfView << " framed at " << framedForAspect << ", seen at " << aspect;
}

}  // namespace
