/*
 * Paints a skybox into the vertex colours of a dome and draws that. `Draw` compares the skybox and
 * the sun with those the dome was last painted from and calls `Build` only when one of them
 * differs. `Build` asks `SkyColor` about each vertex's direction, which picks a pixel from a face
 * and lays clouds over it above the horizon, and then adds the sun's glow. Detail finer than the
 * spacing of the vertices is lost, hence the uneven rings.
 */
#include "engine/render/passes/SkyDome.h"

#include <span>

#include "engine/render/resources/Texture.h"

namespace {

constexpr int SECTORS = 24, CLOUDY_SECTORS = 96;
/// Degrees; closest where a racer looks.
constexpr std::array ELEVATIONS{-90, -45, -20, -8, -3, 0, 2, 4, 6, 9, 12, 15, 19, 23, 28, 33, 39, 45, 60, 75, 90};
/// Closer still up to where clouds seen at a slant thin out.
constexpr std::array CLOUDY_ELEVATIONS{-90, -45, -20, -8, -3, 0,  2,  4,  6,  8,  10, 12, 14, 16, 18,
                                       20,  22,  25,  28, 31, 34, 37, 40, 44, 48, 53, 60, 75, 90};
constexpr float GLOW_TIGHTNESS = 6.0f;
constexpr float GLOW_STRENGTH = 0.6f;

// `fromCentre` runs from -1 to 1 across the face: 0 on a face 512 pixels wide gives pixel 256. A
// face without a texture shows the plain base colour.
Color FaceColor(const Material& skybox, Material::SkyFace face, Vector2 fromCentre) {
    const Texture* texture = skybox.skyFaces[face].get();
    if (!texture) return skybox.baseColor;
    const auto pixel = [](float offset, int size) { return Math::FloorToInt((offset * 0.5f + 0.5f) * size); };
    return texture->GetPixel(pixel(fromCentre.x, texture->width()), pixel(fromCentre.y, texture->height())) *
           skybox.baseColor;
}

Color FacesColor(const Material& skybox, Vector3 d) {
    const float level = std::hypot(d.x, d.z);
    // The side faces below divide the height by `level` rather than by the larger of x and z, so
    // that they meet the top and bottom faces at one elevation all round.
    if (std::abs(d.y) >= level)
        return FaceColor(skybox, d.y > 0 ? Material::UpTex : Material::DownTex, {d.x / std::abs(d.y), -d.z / d.y});
    // Dividing by the signed z turns x round for the back face, since left and right swap when one
    // looks backwards.
    if (std::abs(d.z) >= std::abs(d.x))
        return FaceColor(skybox, d.z > 0 ? Material::FrontTex : Material::BackTex, {d.x / d.z, d.y / level});
    return FaceColor(skybox, d.x > 0 ? Material::RightTex : Material::LeftTex, {-d.z / d.x, d.y / level});
}

/// Blended between the four nearest pixels, going round the sky's seam and stopping at the horizon and the zenith.
Color CloudsColor(const Texture& clouds, Vector3 d) {
    const float across = std::atan2(d.x, d.z) / (2.0f * Math::PI) * static_cast<float>(clouds.width());
    const float up =
        std::atan2(d.y, std::hypot(d.x, d.z)) / (Math::PI / 2.0f) * static_cast<float>(clouds.height() - 1);
    const int left = Math::FloorToInt(across), below = Math::FloorToInt(up);
    const float right = across - static_cast<float>(left), above = up - static_cast<float>(below);
    const auto pixel = [&](int x, int y) {
        // The remainder of a negative x is negative or zero, so the width is added and the
        // remainder taken again: -1 in a width of 8 becomes 7.
        return clouds.GetPixel((x % clouds.width() + clouds.width()) % clouds.width(), y);
    };
    return Math::Lerp(Math::Lerp(pixel(left, below), pixel(left + 1, below), right),
                      Math::Lerp(pixel(left, below + 1), pixel(left + 1, below + 1), right), above);
}

}  // namespace

Color SkyColor(const Material& skybox, Vector3 d) {
    const Color faces = FacesColor(skybox, d);
    if (!skybox.skyClouds || d.y <= 0.0f) return faces;
    const Color clouds = CloudsColor(*skybox.skyClouds, d);
    // The clouds' alpha serves only as the blend weight; the result keeps the alpha of the faces.
    return Math::Lerp(faces, clouds.WithAlpha(faces.a), clouds.a);
}

void SkyDome::Draw(Device& device, const View& view, const std::shared_ptr<const Material>& skybox) {
    // Skyboxes are compared by pointer, so it takes another material object, not an edited one, to
    // repaint the dome.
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
    const bool cloudy = paintedFrom->skyClouds != nullptr;
    const int sectors = cloudy ? CLOUDY_SECTORS : SECTORS;
    for (const int elevation : cloudy ? std::span<const int>(CLOUDY_ELEVATIONS) : std::span<const int>(ELEVATIONS)) {
        for (int sector = 0; sector < sectors; ++sector) {
            const Vector3 direction =
                Quaternion::Euler(static_cast<float>(-elevation), static_cast<float>(sector) * 360.0f / sectors, 0) *
                Vector3::FORWARD;
            // Clamping keeps the glow out of the half of the sky that faces away from the sun. At
            // 60° from it, 0.5 to the sixth power times 0.6 leaves about 0.009 of its colour.
            const Vector3 glow =
                sunColor * GLOW_STRENGTH * std::pow(Math::Clamp01(Dot(direction, toSun)), GLOW_TIGHTNESS);
            dome.vertices.push_back(direction);
            dome.colors.push_back(SkyColor(*paintedFrom, direction) + Color{glow.x, glow.y, glow.z, 0});
        }
    }
    // Each ring is joined to the one above, so the last ring starts no triangles. `next` wraps
    // within its ring: with 24 sectors, vertex 47 is followed by 24, not 48.
    for (int here = 0; here + sectors < static_cast<int>(dome.vertices.size()); ++here) {
        const int next = here - here % sectors + (here + 1) % sectors;
        dome.triangles.insert(dome.triangles.end(), {here, here + sectors, next, next, here + sectors, next + sectors});
    }
}
