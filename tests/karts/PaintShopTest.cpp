/*
 * These tests build a show kart, paint it by part name or generate a number plate, and then read
 * the result back from the materials on the kart's renderers. The fixture starts the engine before
 * it builds the kart, and each test looks its parts up again after painting, because painting can
 * swap a material. Textures and materials are compared by identity, plates pixel by pixel.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Texture.h"
#include "karts/ShowKart.h"
#include "karts/paint/NumberPlateGenerator.h"
#include "karts/paint/VehiclePaintShop.h"
#include "support/TestEngine.h"
#include "track/util/TransformExtensions.h"

namespace {

struct PaintShop : testing::Test {
    // The search runs on every call and always from the current `kart`, so pointing `kart` at
    // another one redirects it.
    std::shared_ptr<const Material> MaterialOf(std::string_view partName) const {
        const auto part = TransformExtensions::FindFirstChild(kart->transform(), partName);
        return part->gameObject().GetComponentInChildren<MeshRenderer>()->material;
    }

    // Comparing this with a part's map works only while repeated loads of one name return the same
    // object.
    static std::shared_ptr<const Texture> Paint(const std::string& name) {
        return Assets::Load<Texture>("PaintShop/Textures/" + name);
    }

    // Members are built in this order and destroyed in reverse, so the engine is there before the
    // kart and outlasts its handle.
    TestEngine engine;
    LogCapture log;
    Handle<VehicleAnimator> kart = BuildShowKart();
};

}  // namespace

TEST_F(PaintShop, EachTextureReachesItsOwnPartsAndAMissingOneChangesNothing) {
    const auto plate = MaterialOf("number"), block = MaterialOf("block");
    // With one wheel slot empty, painting has to pass over it and still reach the wheels checked
    // below.
    kart->wheelModels[0] = {};
    VehiclePaintShop::ApplyTexturesToKart(*kart, "chassis01", "bodykit01", "tires00", "tires01", "engine99", nullptr);
    EXPECT_EQ(MaterialOf("frame")->baseMap, Paint("chassis01"));
    EXPECT_EQ(MaterialOf("panels")->baseMap, Paint("bodykit01"));
    EXPECT_EQ(MaterialOf("wheelFR")->baseMap, Paint("tires00"));
    EXPECT_EQ(MaterialOf("wheelRL")->baseMap, Paint("tires01"));
    EXPECT_EQ(MaterialOf("number"), plate);
    EXPECT_EQ(MaterialOf("block"), block);
    EXPECT_TRUE(log.Contains("Texture not found: \"PaintShop/Textures/engine99\""));

    VehiclePaintShop::ApplyTexturesToKart(*kart, "blackout", "", "", "", "", nullptr);
    for (const char* part : {"frame", "panels", "number"}) EXPECT_EQ(MaterialOf(part)->baseColor, Color::BLACK) << part;
}

TEST_F(PaintShop, AKartTakesItsOwnMaterialsWithItAndLeavesSharedOnes) {
    const Handle<VehicleAnimator> twin = BuildShowKart();
    VehiclePaintShop::ApplyTexturesToKart(*kart, "chassis01", "", "", "", "", nullptr);
    // Weak pointers are needed here, as a shared one would itself keep the kart's material alive
    // and `own` could not expire.
    const std::weak_ptr own = MaterialOf("frame"), shared = MaterialOf("panels");
    kart->gameObject().DestroyImmediate();
    // From here on MaterialOf reads the twin, whose panels must still have the shared material.
    kart = twin;
    EXPECT_TRUE(own.expired());
    EXPECT_EQ(MaterialOf("panels"), shared.lock());
    // If the shared material had died, both sides of the comparison above could be null and equal,
    // so this rules that out.
    EXPECT_NE(MaterialOf("panels"), nullptr);
}

TEST_F(PaintShop, APlateShowsTwoDigitsOfItsFont) {
    // The atlas has a band of ten digits for each font, from the top down, each digit after a one-pixel gutter. The
    // plate, 92 by 46 pixels, shows two of them side by side, centred from top to bottom.
    constexpr int WIDTH = 45, HEIGHT = 42, PITCH = WIDTH + 1, TOP = (46 - HEIGHT) / 2;
    const auto atlas = Assets::Load<Texture>("PaintShop/NumberPlates/Numbers");
    struct Case {
        int number, font, tens, units;
    };
    // Numbers are held between 0 and 99 and padded to two digits: 5 gives 0 and 5, -3 gives 0 and
    // 0, 100 gives 9 and 9.
    for (const auto [number, font, tens, units] : {Case{5, 0, 0, 5}, {42, 5, 4, 2}, {-3, 1, 0, 0}, {100, 2, 9, 9}}) {
        const auto plate = NumberPlateGenerator::GenerateNumberPlateMaterial(number, font)->baseMap;
        // Pixel rows count from the bottom, so font 0, the top band, starts 42 rows below the
        // atlas's height.
        const int bottom = atlas->height() - HEIGHT * (font + 1);
        const auto digit = [&](int value) { return atlas->GetPixels(PITCH * value + 1, bottom, WIDTH, HEIGHT); };
        EXPECT_TRUE(plate->GetPixels(0, TOP, WIDTH, HEIGHT) == digit(tens)) << number;
        EXPECT_TRUE(plate->GetPixels(PITCH, TOP, WIDTH, HEIGHT) == digit(units)) << number;
        // The far corner shows the background, which the 0 leaves bare at its left edge 12 rows up its band.
        EXPECT_EQ(plate->GetPixel(91, 45), atlas->GetPixel(1, bottom + 12)) << number;
    }
}
