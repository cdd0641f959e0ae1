/*
 * Checks the blur helpers and the curve mirroring against numbers that can be worked out by hand.
 * The blur approximates a Gaussian by box averages applied one after another, so the tests start
 * at the box widths, go on to whole grids and a slow reference version, and end with a texture. In
 * the masked blur, a cell whose mask is not 0 is held at the mask's value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/math/Curve.h"
#include "engine/render/resources/Texture.h"
#include "track/util/CurveUtils.h"
#include "track/util/GaussianBlur.h"

// A box of width w has the variance (w * w - 1) / 12, and variances add up. Boxes of 5, 5 and 7
// give 2 + 2 + 4 = 8, close to the 9 of a deviation of 3. The widths are odd so that a box has a
// middle cell, and a width of 1 changes nothing.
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
    // The total survives because the spike is 8 cells from the nearest border, too far for these
    // small boxes to carry any of it there.
    EXPECT_NEAR(std::accumulate(blurred.begin(), blurred.end(), 0.0f), 5.0f, 1e-4f);
    for (const int step : {-2, 2 * WIDTH, -2 * WIDTH}) EXPECT_NEAR(blurred[MIDDLE + step], blurred[MIDDLE + 2], 1e-6f);

    source.assign(spike.size(), 1.0f);
    GaussianBlur::gaussBlur_masked(source, blurred, spike, WIDTH, HEIGHT, 2);
    EXPECT_EQ(blurred[MIDDLE], 5.0f);
    EXPECT_GT(blurred[MIDDLE + 1], 1.1f);
    EXPECT_NEAR(blurred.back(), 1.0f, 1e-5f) << "the border does not darken";
}

TEST(GaussianBlur, AgreesWithBoxesAveragedCellByCell) {
    // Every box averaged afresh for each cell, with the border repeated and the pins restored after each pass.
    const auto reference = [](std::vector<float> grid, const std::vector<float>& mask, int width, int height,
                              float sigma) {
        // A mask of 0 means free, so a cell cannot be pinned to 0.
        const auto pin = [&] {
            for (std::size_t cell = 0; cell < grid.size(); ++cell)
                grid[cell] = mask[cell] != 0 ? mask[cell] : grid[cell];
        };
        const auto pass = [&](int radius, int stepX, int stepY) {
            std::vector<float> out(grid.size());
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    float sum = 0;
                    // Clamping repeats the border cell: at x = 0 with a radius of 2, cell 0 counts
                    // three times. The divisor can therefore stay the full box width everywhere.
                    for (int k = -radius; k <= radius; ++k)
                        sum += grid[std::clamp(y + k * stepY, 0, height - 1) * width +
                                    std::clamp(x + k * stepX, 0, width - 1)];
                    out[y * width + x] = sum / static_cast<float>(2 * radius + 1);
                }
            }
            grid = out;
            pin();
        };
        pin();
        for (const int box : GaussianBlur::boxesForGauss(sigma, 3)) {
            pass(box / 2, 1, 0);
            pass(box / 2, 0, 1);
        }
        return grid;
    };
    struct Case {
        int width, height;
        float sigma;
    };
    for (const auto& [width, height, sigma] : {Case{21, 17, 2}, {11, 7, 3}, {5, 9, 1}, {7, 7, 0}}) {
        std::vector<float> grid(width * height), mask(grid.size());
        for (std::size_t cell = 0; cell < grid.size(); ++cell) {
            grid[cell] = static_cast<float>((cell * 37) % 11) / 10;
            // The pins at 2 lie above the grid's range of 0 to 1, so a pin that is lost or applied
            // at the wrong moment shows up in the cells around it.
            if (cell % 7 == 3) mask[cell] = 2.0f;
        }
        std::vector<float> source = grid, blurred(grid.size());
        GaussianBlur::gaussBlur_masked(source, blurred, mask, width, height, sigma);
        const std::vector<float> expected = reference(grid, mask, width, height, sigma);
        for (std::size_t cell = 0; cell < grid.size(); ++cell)
            ASSERT_NEAR(blurred[cell], expected[cell], 1e-5f) << width << "x" << height << " at " << cell;
    }
}

TEST(GaussianBlur, ATextureSpreadsEveryChannelOverItsNeighbours) {
    Texture texture(6, 5);
    texture.SetPixel(2, 2, Color{1, 0.6f, 0, 1});
    GaussianBlur::BlurTextureRGBA(texture, 1);

    // A deviation of one pixel takes a single box of three, so the pixel's ninth reaches its eight neighbours alone.
    for (const auto& [x, y] : {std::pair{2, 2}, {1, 1}, {3, 3}, {3, 1}}) {
        const Color spread = texture.GetPixel(x, y);
        // Results are whole steps of 255: red is 255 / 9 = 28.3, kept as 28, and green is 0.6 *
        // 255 / 9 = 17.
        EXPECT_NEAR(spread.r, 28 / 255.0f, 1e-6f);
        EXPECT_NEAR(spread.g, 17 / 255.0f, 1e-6f);
        EXPECT_NEAR(spread.a, 28 / 255.0f, 1e-6f);
    }
    EXPECT_EQ(texture.GetPixel(4, 2).a, 0.0f);
    EXPECT_EQ(texture.GetPixel(2, 4).a, 0.0f);
}

TEST(CurveUtils, MirroringMakesACurveOdd) {
    // The keys at 1 and 2, their mirrors and one in the middle make five; the key at -0.5 is
    // dropped. The uneven slopes 0.7 and 0.3 have to change places on the mirrored key, or the two
    // halves would bend differently.
    Curve curve{{{-0.5f, -0.4f}, {0.005f, 0.005f}, {1, 0.8f, 0.7f, 0.3f}, {2, 1}}};
    CurveUtils::MirrorXY(curve);
    ASSERT_EQ(curve.keys.size(), 5u);
    for (const float t : {0.0f, 0.3f, 1.4f, 5.0f}) EXPECT_NEAR(curve.Evaluate(-t), -curve.Evaluate(t), 1e-6f) << t;
}
