/*
 * Checks how a picture is turned into the pixel levels handed to the device: scaled by its
 * deviceScale, followed by smaller mipmaps, and packed into two bytes a pixel when its use and
 * opacity allow. TextureLevels::Of takes the texture over, so size, pixels and settings are all
 * fixed before the call. The expected values are worked out by hand from the area that each new
 * pixel covers.
 */
#include "engine/render/gl/TextureLevels.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/render/resources/Texture.h"

namespace {

/// A row, or a column, of opaque grey levels, one a pixel, and what the device is given for it at that scale.
TextureLevels::Level LevelOfLine(const std::vector<std::uint8_t>& greys, float deviceScale, bool column = false) {
    const int length = static_cast<int>(greys.size());
    Texture line(column ? 1 : length, column ? length : 1);
    for (int i = 0; i < length; ++i) {
        const float grey = static_cast<float>(greys[i]) / 255.0f;
        line.SetPixel(column ? 0 : i, column ? i : 0, Color(grey, grey, grey, 1.0f));
    }
    // Only the finest level is compared, so no smaller ones are wanted.
    line.mipmaps = false;
    line.deviceScale = deviceScale;
    return TextureLevels::Of(std::move(line)).levels.front();
}

std::vector<int> RedsOf(const TextureLevels::Level& level) {
    std::vector<int> reds;
    // Steps over four bytes a pixel, so it holds only for levels that are not packed. Red alone is
    // enough for a grey line, and the stripes are black and white.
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
    // At 0.8 five pixels become four, each covering 1.25 old ones. The first takes all of 0 and a
    // quarter of 100, 25 / 1.25 = 20; the second takes 0.75 of 100 and 0.5 of 200, 175 / 1.25 =
    // 140. The even row must stay at 40, which fails if the shares do not add up to one.
    const std::vector<Case> cases = {
        {1.0f, {0, 255, 90}, {0, 255, 90}},
        {0.5f, {0, 255, 100, 200}, {128, 150}},  // the exact halving that opponents' liveries have always had
        {0.8f, {0, 100, 200, 50, 250}, {20, 140, 110, 210}},
        {0.75f, {40, 40, 40, 40, 40, 40, 40, 40}, {40, 40, 40, 40, 40, 40}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scale);
        const TextureLevels::Level row = LevelOfLine(test.row, test.scale);
        // The side that is one pixel long stays so, although the scale would make it less than
        // one.
        EXPECT_EQ(row.height, 1);
        EXPECT_EQ(RedsOf(row), test.expected);
        // Down a column the same shares are taken, from the rows above and below.
        const TextureLevels::Level column = LevelOfLine(test.row, test.scale, true);
        EXPECT_EQ(column.width, 1);
        EXPECT_EQ(RedsOf(column), test.expected);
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
    // One column in three is white, so the mean is 85. Single pixels vary, as each covers about
    // 1.43 columns, and rounding them to bytes is what the tolerance of 1 is for.
    EXPECT_NEAR(mean, 255.0 / 3.0, 1.0);
    EXPECT_EQ(levels.levels.back().width, 1);
    EXPECT_EQ(levels.levels.back().height, 1);
}

TEST(TextureLevels, OnlyAnOpaquePictureOnASurfaceIsPackedIntoSixteenBits) {
    struct Case {
        const char* what;
        float alpha;
        TextureLevels::Use use;
        bool packed;
    };
    const std::vector<Case> cases = {
        {"opaque, on a surface", 1.0f, TextureLevels::Use::Surface, true},
        {"opaque, shown flat", 1.0f, TextureLevels::Use::Flat, false},
        {"see-through, on a surface", 0.5f, TextureLevels::Use::Surface, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Texture picture(6, 3);
        picture.Fill(Color(0.2f, 0.6f, 0.9f, test.alpha));
        const TextureLevels levels = TextureLevels::Of(std::move(picture), test.use);
        EXPECT_EQ(levels.packed, test.packed);
        EXPECT_EQ(levels.levels.front().pixels.size(), 6 * 3 * (test.packed ? 2u : 4u));
        // From 6 x 3 the sides halve, rounding down but not below one, to 3 x 1 and then 1 x 1.
        EXPECT_EQ(levels.levels.size(), 3u) << "every level, packed or not";
    }
}

TEST(TextureLevels, APackedPictureKeepsItsColoursOnAverageAndItsExtremesExactly) {
    constexpr int SIDE = 8;
    for (const int grey : {0, 37, 128, 201, 255}) {
        SCOPED_TRACE(grey);
        Texture flat(SIDE, SIDE);
        const float level = static_cast<float>(grey) / 255.0f;
        flat.Fill(Color(level, level, level, 1.0f));
        flat.mipmaps = false;
        const TextureLevels::Level packed = TextureLevels::Of(std::move(flat), TextureLevels::Use::Surface).levels[0];

        double red = 0.0, green = 0.0;
        for (std::size_t i = 0; i < packed.pixels.size(); i += 2) {
            // The low byte comes first. Red is the top five bits, green the six below it.
            const int pixel = packed.pixels[i] | packed.pixels[i + 1] << 8;
            red += (pixel >> 11) * 255.0 / 31.0;
            green += (pixel >> 5 & 63) * 255.0 / 63.0;
        }
        // Five bits cannot hold 37: the nearest steps are 4 and 5, about 32.9 and 41.1. The mean
        // over 64 pixels only comes within 1 if the pixels are a mixture of both.
        EXPECT_NEAR(red / (SIDE * SIDE), grey, 1.0);
        EXPECT_NEAR(green / (SIDE * SIDE), grey, 1.0);
        // Black and white have exact steps, so here not one pixel may stray to a neighbouring
        // step.
        if (grey == 0 || grey == 255) {
            EXPECT_DOUBLE_EQ(red / (SIDE * SIDE), grey);
        }
    }
}
