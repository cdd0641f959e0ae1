#include "engine/widgets/text/DistanceField.h"

#include <gtest/gtest.h>

#include <algorithm>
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
float WorstError(const std::vector<std::uint8_t>& coverage, int width, int height, int pitch, int spread,
                 const std::function<float(float, float)>& inwards) {
    const DistanceField field = DistanceField::Of(coverage, width, height, pitch, spread);
    EXPECT_EQ(field.width, width + 2 * spread);
    EXPECT_EQ(field.height, height + 2 * spread);
    float worst = 0.0f;
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // The centre of the field's pixel, in the coverage's pixels.
            const float truth = inwards(x - spread + 0.5f, y - spread + 0.5f);
            if (std::abs(truth) >= spread) continue;
            const float read = (field.values[y * field.width + x] - 128.0f) * spread / 128.0f;
            worst = std::max(worst, std::abs(read - truth));
        }
    }
    return worst;
}

float WorstError(const std::vector<std::uint8_t>& coverage, const std::function<float(float, float)>& inwards) {
    return WorstError(coverage, SIZE, SIZE, SIZE, SPREAD, inwards);
}

/// Inside a box from (0, 0) to (width, height), with its edges on the borders of pixels.
float IntoBox(float x, float y, float width, float height) {
    const float dx = std::abs(x - width / 2) - width / 2, dy = std::abs(y - height / 2) - height / 2;
    const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return outside > 0.0f ? -outside : -std::max(dx, dy);
}

}  // namespace

// Within a third of a pixel: a thirtieth of the spread, and far less than an edge placed a pixel out.
TEST(DistanceField, FollowsTheTrueDistanceToACurvedEdgeAndToOneOnThePixelGrid) {
    // A disc off the grid: its edge crosses pixels everywhere at every slope.
    const float cx = 20.3f, cy = 19.6f, radius = 13.7f;
    const auto disc = [&](float x, float y) { return radius - std::hypot(x - cx, y - cy); };
    EXPECT_LT(WorstError(Coverage([&](float x, float y) { return disc(x, y) > 0; }), disc), 0.3f);

    // A square whose sides lie on the borders of pixels, so that full pixels meet empty ones.
    const auto square = [](float x, float y) { return IntoBox(x - 10.0f, y - 10.0f, 20.0f, 20.0f); };
    EXPECT_LT(WorstError(Coverage([&](float x, float y) { return square(x, y) > 0; }), square), 0.3f);
}

// FreeType's pictures of glyphs are cropped to their ink, and their rows may be longer than the picture is wide.
TEST(DistanceField, ReachesAsFarAsItsSpreadFromAShapeThatFillsItsPicture) {
    struct Case {
        int width, height, pitch, spread;
    };
    for (const auto [width, height, pitch, spread] :
         {Case{1, 1, 1, 1}, Case{1, 5, 1, 3}, Case{5, 1, 8, 4}, Case{3, 2, 5, 12}}) {
        std::vector<std::uint8_t> coverage(static_cast<std::size_t>(height) * pitch, 0xEE);  // all but the picture
        for (int y = 0; y < height; ++y) std::fill_n(coverage.begin() + y * pitch, width, 255);
        const auto box = [&](float x, float y) { return IntoBox(x, y, float(width), float(height)); };
        EXPECT_LT(WorstError(coverage, width, height, pitch, spread, box), 0.3f)
            << width << "x" << height << ", pitch " << pitch << ", spread " << spread;
    }
}

TEST(DistanceField, OfNothingIsEmpty) {
    const DistanceField field = DistanceField::Of({}, 0, 0, 0, SPREAD);
    EXPECT_EQ(field.width, 0);
    EXPECT_TRUE(field.values.empty());
}
