#include <gtest/gtest.h>

#include <numeric>

#include "engine/math/Curve.h"
#include "track/util/CurveUtils.h"
#include "track/util/GaussianBlur.h"

TEST(GaussianBlur, BoxesAddUpToTheDeviation) {
    EXPECT_EQ(GaussianBlur::boxesForGauss(5, 3), (std::vector{9, 9, 11}));
    EXPECT_EQ(GaussianBlur::boxesForGauss(3, 3), (std::vector{5, 5, 7}));
    EXPECT_EQ(GaussianBlur::boxesForGauss(0, 3), (std::vector{1, 1, 1}));
}

TEST(GaussianBlur, SpreadsASpikeEvenlyAndHoldsPinnedCells) {
    constexpr int WIDTH = 21, HEIGHT = 17, MIDDLE = 8 * WIDTH + 10;
    std::vector<float> spike(WIDTH * HEIGHT), blurred(spike.size());
    spike[MIDDLE] = 5.0f;

    std::vector<float> source = spike;
    GaussianBlur::gaussBlur_4(source, blurred, WIDTH, HEIGHT, 2);
    EXPECT_NEAR(std::accumulate(blurred.begin(), blurred.end(), 0.0f), 5.0f, 1e-4f);
    for (const int step : {-2, 2 * WIDTH, -2 * WIDTH}) EXPECT_NEAR(blurred[MIDDLE + step], blurred[MIDDLE + 2], 1e-6f);

    source.assign(spike.size(), 1.0f);
    GaussianBlur::gaussBlur_masked(source, blurred, spike, WIDTH, HEIGHT, 2);
    EXPECT_EQ(blurred[MIDDLE], 5.0f);
    EXPECT_GT(blurred[MIDDLE + 1], 1.1f);
    EXPECT_NEAR(blurred.back(), 1.0f, 1e-5f) << "the border does not darken";
}

TEST(CurveUtils, MirroringMakesACurveOdd) {
    Curve curve{{{-0.5f, -0.4f}, {0.005f, 0.005f}, {1, 0.8f, 0.7f, 0.3f}, {2, 1}}};
    CurveUtils::MirrorXY(curve);
    ASSERT_EQ(curve.keys.size(), 5u);
    for (const float t : {0.0f, 0.3f, 1.4f, 5.0f}) EXPECT_NEAR(curve.Evaluate(-t), -curve.Evaluate(t), 1e-6f) << t;
}
