#include "engine/widgets/text/DistanceField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr int SPREAD = 12;
constexpr int SIZE = 40;
constexpr int SUBSAMPLES = 16;

/// Pixel (x, y) covers the square from (x, y) to (x + 1, y + 1).
std::vector<std::uint8_t> Coverage(const std::function<bool(float, float)>& isInside) {
    std::vector<std::uint8_t> coverage(SIZE * SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            int hits = 0;
            for (int sy = 0; sy < SUBSAMPLES; ++sy) {
                for (int sx = 0; sx < SUBSAMPLES; ++sx)
                    hits += isInside(x + (sx + 0.5f) / SUBSAMPLES, y + (sy + 0.5f) / SUBSAMPLES) ? 1 : 0;
            }
            coverage[y * SIZE + x] = static_cast<std::uint8_t>(std::lround(255.0 * hits / (SUBSAMPLES * SUBSAMPLES)));
        }
    }
    return coverage;
}

/// The largest error, in pixels, of the field's distances from the true ones, where the field does not clamp.
float WorstError(const std::vector<std::uint8_t>& coverage, const std::function<float(float, float)>& inwards) {
    const DistanceField field = DistanceField::Of(coverage, SIZE, SIZE, SIZE, SPREAD);
    EXPECT_EQ(field.width, SIZE + 2 * SPREAD);
    EXPECT_EQ(field.height, SIZE + 2 * SPREAD);
    float worst = 0.0f;
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // The centre of the field's pixel, in the coverage's pixels.
            const float truth = inwards(x - SPREAD + 0.5f, y - SPREAD + 0.5f);
            if (std::abs(truth) > SPREAD - 1) continue;
            const float read = (field.values[y * field.width + x] - 128.0f) * SPREAD / 128.0f;
            worst = std::max(worst, std::abs(read - truth));
        }
    }
    return worst;
}

}  // namespace

// Within a third of a pixel: a thirtieth of the spread, and far less than an edge placed a pixel out.
TEST(DistanceField, FollowsTheTrueDistanceToACurvedEdgeAndToOneOnThePixelGrid) {
    // A disc off the grid: its edge crosses pixels everywhere at every slope.
    const float cx = 20.3f, cy = 19.6f, radius = 13.7f;
    const auto disc = [&](float x, float y) { return radius - std::hypot(x - cx, y - cy); };
    EXPECT_LT(WorstError(Coverage([&](float x, float y) { return disc(x, y) > 0; }), disc), 0.3f);

    // A square whose sides lie on the borders of pixels, so that full pixels meet empty ones.
    const auto square = [](float x, float y) {
        const float dx = std::abs(x - 20.0f) - 10.0f, dy = std::abs(y - 20.0f) - 10.0f;
        const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
        return outside > 0.0f ? -outside : -std::max(dx, dy);
    };
    EXPECT_LT(WorstError(Coverage([&](float x, float y) { return square(x, y) > 0; }), square), 0.3f);
}

TEST(DistanceField, OfNothingIsEmpty) {
    const DistanceField field = DistanceField::Of({}, 0, 0, 0, SPREAD);
    EXPECT_EQ(field.width, 0);
    EXPECT_TRUE(field.values.empty());
}
