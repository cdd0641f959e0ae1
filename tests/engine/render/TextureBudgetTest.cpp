#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/resources/Texture.h"
#include "platform/device/Window.h"

namespace {

constexpr int SIDE = 1024;
/// With its mipmaps, as the budget counts it.
constexpr std::size_t BYTES_A_PICTURE = 5 * SIDE * SIDE;

/// A picture read from a file, which can therefore be evicted and decoded again.
std::shared_ptr<Texture> PictureFromFile(Color color) {
    Texture drawn(SIDE, SIDE);
    drawn.Fill(color);
    return Texture::Decode(drawn.EncodePng());
}

struct TextureBudget : testing::Test {
    Window window{{.offscreen = true}};
    Graphics graphics{Graphics::Output::Offscreen};
};

}  // namespace

TEST_F(TextureBudget, IdlePicturesGiveWayToTheBudgetAndToMultisamplingButThoseInUseStay) {
    const std::size_t before = GpuTexture::EvictableBytes();
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i < 8; ++i) pictures.push_back(PictureFromFile(Color(i / 8.0f, 0.5f, 0.2f)));
    for (const auto& picture : pictures) std::ignore = GpuTexture::Of(*picture);
    ASSERT_EQ(GpuTexture::EvictableBytes() - before, 8 * BYTES_A_PICTURE);
    ASSERT_GT(8 * BYTES_A_PICTURE, GpuTexture::BUDGET_BYTES);

    // The last four stay in use; the first four lie idle, the very first longest.
    const auto nextFrame = [&] {
        GpuTexture::BeginFrame();
        for (std::size_t i = 4; i < pictures.size(); ++i) std::ignore = GpuTexture::Of(*pictures[i]);
    };
    std::ignore = GpuTexture::Of(*pictures[3]);
    for (int frame = 0; frame < 3; ++frame) nextFrame();

    GpuTexture::EvictIdle(2, 0);
    const std::size_t withinBudget = GpuTexture::BUDGET_BYTES / BYTES_A_PICTURE * BYTES_A_PICTURE;
    EXPECT_EQ(GpuTexture::EvictableBytes() - before, withinBudget) << "no more go than the budget needs";

    // A showroom's samples take most of the budget, yet what is on screen cannot make way for them.
    GpuTexture::EvictIdle(2, GpuTexture::BUDGET_BYTES - BYTES_A_PICTURE);
    EXPECT_EQ(GpuTexture::EvictableBytes() - before, 4 * BYTES_A_PICTURE);

    // What went is decoded again when it is next drawn.
    std::ignore = GpuTexture::Of(*pictures[0]);
    EXPECT_EQ(GpuTexture::EvictableBytes() - before, 5 * BYTES_A_PICTURE);
}
