/*
 * Photographs the four sides around the probe with a tiny camera and boils them down to two mean
 * colours, which it leaves in the shared RenderSettings. OnCreate must have made the camera before
 * RenderProbe can use it.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/resources/RenderTexture.h"

namespace {

constexpr int SIDES = 4;
// Four square pictures of 90 degrees each close the full circle without overlap.
constexpr float SIDE_DEGREES = 360.0f / SIDES;
constexpr int SIDE_PIXELS = 16;

// Averages 16 by 8 pixels, 128 in all. Rows count from the bottom, so a first row of 8 gives the
// half above the horizon and 0 the half below.
Color MeanOfHalf(const Texture& side, int firstRow) {
    const std::vector<Color> pixels = side.GetPixels(0, firstRow, SIDE_PIXELS, SIDE_PIXELS / 2);
    Color sum = Color::CLEAR;
    for (const Color pixel : pixels) sum = sum + pixel;
    return sum * (1.0f / static_cast<float>(pixels.size()));
}

}  // namespace

void ReflectionProbe::Declare(Fields& fields) {
    fields.Add("farClipPlane", farClipPlane);
}

void ReflectionProbe::OnCreate() {
    // A child of the probe, so it moves along with it. It stays disabled and takes its pictures
    // through Photograph.
    eye = GameObject::Create("Eye", &transform())->AddComponent<Camera>();
    eye->SetEnabled(false);
    eye->fieldOfView = SIDE_DEGREES;
    eye->targetTexture = std::make_shared<RenderTexture>(SIDE_PIXELS, SIDE_PIXELS);
}

void ReflectionProbe::OnDisable() {
    // The surroundings are shared, so this clears them whichever probe stored them.
    RenderSettings::Current().surroundings.reset();
}

void ReflectionProbe::RenderProbe() {
    Graphics* graphics = Graphics::Current();
    if (!graphics || !eye) return;

    eye->farClipPlane = farClipPlane;
    RenderSettings::Surroundings seen{.above = Color::CLEAR, .below = Color::CLEAR};
    for (int side = 0; side < SIDES; ++side) {
        eye->transform().SetEulerAngles({0.0f, SIDE_DEGREES * static_cast<float>(side), 0.0f});
        const std::shared_ptr<Texture> picture = graphics->Photograph(*eye);
        seen.above = seen.above + MeanOfHalf(*picture, SIDE_PIXELS / 2) * (1.0f / SIDES);
        seen.below = seen.below + MeanOfHalf(*picture, 0) * (1.0f / SIDES);
    }
    // Stored after the last side, so the settings do not change between the four photographs.
    RenderSettings::Current().surroundings = seen;
}
