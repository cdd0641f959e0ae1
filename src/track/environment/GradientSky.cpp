/*
 * Builds a skybox material from a gradient, with one tall strip shared by the side faces and a
 * plain square for each cap, then gives it to the render settings and keeps it as well.
 */
#include "track/environment/GradientSky.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Texture.h"

namespace Brumblo::Environment {
namespace {

constexpr int SIDE_WIDTH = 2, SIDE_HEIGHT = 1024, CAP_SIZE = 16;

}  // namespace

void GradientSky::GenerateSky() {
    auto sky = std::make_shared<Material>();
    sky->shader = Material::Shader::Skybox;
    // This fills the caps too, so they have to be set after it.
    sky->skyFaces.fill(CreateGradientTexture(SIDE_WIDTH, SIDE_HEIGHT, gradient));
    sky->skyFaces[Material::UpTex] = CreateSolidTexture(CAP_SIZE, CAP_SIZE, gradient.Evaluate(0.0f));
    sky->skyFaces[Material::DownTex] = CreateSolidTexture(CAP_SIZE, CAP_SIZE, gradient.Evaluate(1.0f));
    sky->skyClouds = clouds;
    RenderSettings::Current().skybox = skyMaterial = std::move(sky);
}

std::shared_ptr<Texture> GradientSky::CreateGradientTexture(int width, int height, const Gradient& gradient) {
    auto texture = CreateSolidTexture(width, height, Color::BLACK);
    for (int y = 0; y < height; ++y) {
        // Row 0 takes the gradient at 1. With 1024 rows the last one takes 1 - 1023/1024, just
        // short of the 0 that the upper cap takes.
        const Color color = gradient.Evaluate(1.0f - static_cast<float>(y) / static_cast<float>(height));
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color.WithAlpha(1.0f));
    }
    return texture;
}

std::shared_ptr<Texture> GradientSky::CreateSolidTexture(int width, int height, Color color) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->filter = Texture::Filter::Point;
    texture->wrap = Texture::Wrap::Clamp;
    texture->mipmaps = false;
    texture->Fill(color.WithAlpha(1.0f));
    return texture;
}

}  // namespace Brumblo::Environment
