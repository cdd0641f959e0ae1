#include "engine/render/passes/SkyDome.h"

#include "engine/render/resources/Texture.h"

namespace {

constexpr int SECTORS = 24;
/// Degrees; closest where a racer looks.
constexpr std::array ELEVATIONS{-90, -45, -20, -8, -3, 0, 2, 4, 6, 9, 12, 15, 19, 23, 28, 33, 39, 45, 60, 75, 90};
constexpr float GLOW_TIGHTNESS = 6.0f;
constexpr float GLOW_STRENGTH = 0.6f;

Color FaceColor(const Material& skybox, Material::SkyFace face, Vector2 fromCentre) {
    const Texture* texture = skybox.skyFaces[face].get();
    if (!texture) return skybox.baseColor;
    const auto pixel = [](float offset, int size) { return Math::FloorToInt((offset * 0.5f + 0.5f) * size); };
    return texture->GetPixel(pixel(fromCentre.x, texture->width()), pixel(fromCentre.y, texture->height())) *
           skybox.baseColor;
}

}  // namespace

Color SkyColor(const Material& skybox, Vector3 d) {
    const float level = std::hypot(d.x, d.z);
    if (std::abs(d.y) >= level)
        return FaceColor(skybox, d.y > 0 ? Material::UpTex : Material::DownTex, {d.x / std::abs(d.y), -d.z / d.y});
    if (std::abs(d.z) >= std::abs(d.x))
        return FaceColor(skybox, d.z > 0 ? Material::FrontTex : Material::BackTex, {d.x / d.z, d.y / level});
    return FaceColor(skybox, d.x > 0 ? Material::RightTex : Material::LeftTex, {-d.z / d.x, d.y / level});
}

void SkyDome::Draw(Device& device, const View& view, const std::shared_ptr<const Material>& skybox) {
    if (skybox != paintedFrom || view.lighting.toSun != toSun || view.lighting.sunColor != sunColor) {
        paintedFrom = skybox;
        toSun = view.lighting.toSun;
        sunColor = view.lighting.sunColor;
        Build();
    }
    Device::Apply({.depth = Device::Depth::Test});
    device.Use(ShaderSources::SKY).Set(Uniform::viewProjection, view.worldToClip);
    device.Draw(dome);
}

void SkyDome::Build() {
    dome = {};
    for (const int elevation : ELEVATIONS) {
        for (int sector = 0; sector < SECTORS; ++sector) {
            const Vector3 direction = Quaternion::Euler(-elevation, sector * 360.0f / SECTORS, 0) * Vector3::FORWARD;
            const Vector3 glow =
                sunColor * GLOW_STRENGTH * std::pow(Math::Clamp01(Dot(direction, toSun)), GLOW_TIGHTNESS);
            dome.vertices.push_back(direction);
            dome.colors.push_back(SkyColor(*paintedFrom, direction) + Color{glow.x, glow.y, glow.z, 0});
        }
    }
    for (int here = 0; here + SECTORS < static_cast<int>(dome.vertices.size()); ++here) {
        const int next = here - here % SECTORS + (here + 1) % SECTORS;
        dome.triangles.insert(dome.triangles.end(), {here, here + SECTORS, next, next, here + SECTORS, next + SECTORS});
    }
}
