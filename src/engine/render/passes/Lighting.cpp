#include "engine/render/passes/Lighting.h"

#include <numbers>

#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/passes/SkyDome.h"

namespace {

// Flat ambient light plus a sun would burn everything white. These split it into a cool sky and a warm sun that add
// up to about 1 on level ground, so that paint shows its own colour in the sun and turns blue-ish in the shade.
constexpr Vector3 SKY_SHARE{0.72f, 0.77f, 0.88f};
constexpr Vector3 GROUND_SHARE{0.60f, 0.54f, 0.53f};
constexpr Vector3 SUN_SHARE{0.66f, 0.59f, 0.43f};
constexpr float SHADOW_GAIN = 1.6f;
/// How far past the terminator sunlight wraps, as the surface shader has it, so that a shadow laid on the ground takes
/// away just what the sun gives there.
constexpr float SUN_WRAP = 0.15f;

constexpr Vector3 DAYLIGHT{0.62f, 0.80f, 1.0f};  // the sky that the shares above already allow for
constexpr float SKY_TINT = 0.22f;
constexpr float NIGHT_AMBIENT = 0.8f;
constexpr float NIGHT_SKY_LUMA = 0.12f, DAY_SKY_LUMA = 0.55f;
constexpr Vector3 ABOVE_THE_HORIZON{0.0f, 0.3f, 1.0f};
constexpr Vector3 MIRRORED_GROUND{0.30f, 0.29f, 0.33f};

float Luma(Vector3 rgb) {
    return Dot(rgb, {0.3f, 0.55f, 0.15f});
}

Vector3 Hue(Vector3 rgb) {
    return rgb / std::max({rgb.x, rgb.y, rgb.z, 0.01f});
}

}  // namespace

Lighting Lighting::Of(const RenderSettings& settings, const Light* sun) {
    Lighting lighting;
    const Vector3 sky = settings.skybox ? Rgb(SkyColor(*settings.skybox, ABOVE_THE_HORIZON)) : DAYLIGHT;
    const float exposure = Math::Lerp(NIGHT_AMBIENT, 1.0f, Math::InverseLerp(NIGHT_SKY_LUMA, DAY_SKY_LUMA, Luma(sky)));
    const Vector3 tint = Vector3::ONE + (Hue(sky) - DAYLIGHT) * SKY_TINT;
    const Vector3 ambient = Scale(Rgb(settings.ambientLight), tint) * exposure;
    lighting.skyLight = Scale(ambient, SKY_SHARE);
    lighting.groundLight = Scale(ambient, GROUND_SHARE);
    if (settings.surroundings) {
        lighting.skyReflection = Rgb(settings.surroundings->above);
        lighting.groundReflection = Rgb(settings.surroundings->below);
    } else {
        lighting.skyReflection = Math::Lerp(sky, Vector3::ONE * exposure, 0.5f);
        lighting.groundReflection = MIRRORED_GROUND * exposure;
    }

    if (sun) {
        lighting.toSun = -sun->transform().forward();
        lighting.sunColor = Scale(Rgb(sun->color), SUN_SHARE) * sun->intensity;
        if (sun->shadows && Graphics::qualityLevel() > 0)
            lighting.shadowStrength = Math::Clamp01(sun->shadowStrength * SHADOW_GAIN);
    }

    lighting.snowCover = Math::Clamp01(settings.snowCover);
    lighting.fog = settings.fog;
    lighting.fogColor = Rgb(settings.fogColor);
    const float density = settings.fogDensity;
    const bool squared = settings.fogMode == FogMode::ExponentialSquared;
    lighting.fogFalloff =
        (squared ? Vector2{0, density * density} : Vector2{density, 0}) * -std::numbers::log2e_v<float>;
    return lighting;
}

Vector3 Lighting::ShadeOnGround() const {
    const Vector3 sun = sunColor * Math::SmoothStep(0.0f, 1.0f, toSun.y + SUN_WRAP);
    const auto left = [this](float sky, float direct) {
        return 1.0f - direct * shadowStrength / std::max(sky + direct, 0.01f);
    };
    return {left(skyLight.x, sun.x), left(skyLight.y, sun.y), left(skyLight.z, sun.z)};
}
