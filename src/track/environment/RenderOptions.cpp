/*
 * Pushes one look into the running scene. Fog, ambient light and snow cover are written to the
 * current RenderSettings, while the sun and the sky are built as named objects. Each takes the
 * place of the object with the same name, so applying a second look does not add a second sun.
 */
#include "track/environment/RenderOptions.h"

#include "core/GameManager.h"
#include "engine/assets/Fields.h"
#include "engine/render/Light.h"
#include "engine/render/resources/Texture.h"
#include "track/environment/GradientSky.h"
#include "track/util/GeneratedObjects.h"

namespace Brumblo::Environment {
namespace {

constexpr Color AMBIENT_LIGHT{0.87f, 0.87f, 0.87f};
constexpr float SHADOW_STRENGTH = 0.6f;

template <class T>
Handle<T> ReplaceObjectWith(const char* name, Transform* parent) {
    GeneratedObjects::DestroyExisting(name);
    return GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

void RenderOptions::Declare(Fields& fields) {
    fields.Add("skyGradient", skyGradient);
    fields.Add("skyClouds", skyClouds);
    fields.Add("directionalLight", directionalLight);
    fields.Add("fog", fog);
    fields.Add("fogColor", fogColor);
    fields.Add("fogDensity", fogDensity);
    fields.Add("fogMode", fogMode);
    fields.Add("lightDirection", lightDirection);
    fields.Add("lightIntensity", lightIntensity);
    fields.Add("snowCover", snowCover);
}

void RenderOptions::Apply(Transform* parent) const {
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = fog;
    settings.fogColor = fogColor;
    settings.fogDensity = fogDensity;
    // Only a density is passed on, with no start or end distance, so a linear look gets a curve
    // that a density alone describes.
    settings.fogMode = fogMode == FogMode::Linear ? FogMode::Exponential : fogMode;
    settings.ambientLight = AMBIENT_LIGHT;
    settings.snowCover = snowCover;

    const auto sun = ReplaceObjectWith<Light>("DirectionalLight", parent);
    sun->transform().SetEulerAngles(lightDirection);
    sun->color = directionalLight;
    sun->intensity = lightIntensity;
    sun->shadowStrength = SHADOW_STRENGTH;
    // With no GameManager the light keeps the culling mask it was created with.
    if (const auto game = GameManager::Instance()) sun->cullingMask = game->raceLightLayers;

    // Without gradient keys the method ends before the replacement, so a "Sky" object already in
    // the scene stays.
    if (skyGradient.keys.empty()) return;
    const auto sky = ReplaceObjectWith<GradientSky>("Sky", parent);
    sky->gradient = skyGradient;
    sky->clouds = skyClouds;
    sky->GenerateSky();
}

}  // namespace Brumblo::Environment
