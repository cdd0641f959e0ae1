#include "karts/paint/NumberPlateGenerator.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Texture.h"

namespace {

constexpr std::string_view numbersTexturePath = "PaintShop/NumberPlates/Numbers";
constexpr int texSize = 92, texSizeV = 46;  // the plate's width and height in pixels

// The atlas has a band of ten digits for each font, from the top down, with a one-pixel gutter left of each digit.
constexpr int DIGIT_WIDTH = 45, DIGIT_HEIGHT = 42, GUTTER = 1;
constexpr int DIGIT_PITCH = DIGIT_WIDTH + GUTTER;
constexpr int BACKGROUND_ROW = 12;  // of a band, where the first digit leaves its left edge bare

}  // namespace

std::shared_ptr<Material> NumberPlateGenerator::GenerateNumberPlateMaterial(int raceNumber, int fontIndex) {
    auto material = std::make_shared<Material>();
    const auto atlas = Assets::Load<Texture>(numbersTexturePath);
    if (!atlas) {
        Log::Error("The number plates' digits, \"{}\", are missing", numbersTexturePath);
        return material;
    }

    const int bandBottom = atlas->height() - DIGIT_HEIGHT * (fontIndex + 1);
    auto plate = std::make_shared<Texture>(texSize, texSizeV);
    plate->wrap = Texture::Wrap::Clamp;
    plate->Fill(atlas->GetPixel(GUTTER, bandBottom + BACKGROUND_ROW));
    const auto stamp = [&](int digit, int x) {
        plate->SetPixels(x, (texSizeV - DIGIT_HEIGHT) / 2, DIGIT_WIDTH, DIGIT_HEIGHT,
                         atlas->GetPixels(DIGIT_PITCH * digit + GUTTER, bandBottom, DIGIT_WIDTH, DIGIT_HEIGHT));
    };
    const int number = Math::Clamp(raceNumber, 0, 99);
    stamp(number / 10, texSize / 2 - DIGIT_PITCH);
    stamp(number % 10, texSize / 2);
    material->baseMap = std::move(plate);
    return material;
}
