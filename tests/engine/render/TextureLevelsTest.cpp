#include "engine/render/gl/TextureLevels.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/render/resources/Texture.h"

namespace {

/// A row of opaque grey levels, one a pixel, and what the device is given for it at that scale.
TextureLevels::Level LevelOfRow(const std::vector<std::uint8_t>& greys, float deviceScale) {
    Texture row(static_cast<int>(greys.size()), 1);
    for (int x = 0; x < row.width(); ++x) {
        const float grey = static_cast<float>(greys[x]) / 255.0f;
        row.SetPixel(x, 0, Color(grey, grey, grey, 1.0f));
    }
    row.mipmaps = false;
    row.deviceScale = deviceScale;
    return TextureLevels::Of(std::move(row)).levels.front();
}

std::vector<int> RedsOf(const TextureLevels::Level& level) {
    std::vector<int> reds;
    for (std::size_t i = 0; i < level.pixels.size(); i += 4) reds.push_back(level.pixels[i]);
    return reds;
}

}  // namespace

TEST(TextureLevels, ASmallerPictureAveragesWhatEachOfItsPixelsCovers) {
    struct Case {
        float scale;
        std::vector<std::uint8_t> row;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {1.0f, {0, 255, 90}, {0, 255, 90}},
        {0.5f, {0, 255, 100, 200}, {128, 150}},  // the exact halving that opponents' liveries have always had
        {0.8f, {0, 100, 200, 50, 250}, {20, 140, 110, 210}},
        {0.75f, {40, 40, 40, 40, 40, 40, 40, 40}, {40, 40, 40, 40, 40, 40}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scale);
        const TextureLevels::Level level = LevelOfRow(test.row, test.scale);
        EXPECT_EQ(level.height, 1);
        EXPECT_EQ(RedsOf(level), test.expected);
    }
}

TEST(TextureLevels, AResampledPictureKeepsItsBrightnessAndItsMipmaps) {
    Texture stripes(300, 40);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x) stripes.SetPixel(x, y, x % 3 == 0 ? Color::WHITE : Color::BLACK);
    }
    stripes.deviceScale = 0.7f;
    const TextureLevels levels = TextureLevels::Of(std::move(stripes));
    const TextureLevels::Level& finest = levels.levels.front();
    EXPECT_EQ(finest.width, 210);
    EXPECT_EQ(finest.height, 28);
    const std::vector<int> reds = RedsOf(finest);
    const double mean = std::accumulate(reds.begin(), reds.end(), 0.0) / static_cast<double>(reds.size());
    EXPECT_NEAR(mean, 255.0 / 3.0, 1.0);
    EXPECT_EQ(levels.levels.back().width, 1);
    EXPECT_EQ(levels.levels.back().height, 1);
}
