#pragma once

#include <memory>

#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderSettings.h"
#include "track/TrackFwd.h"

class Fields;
class Texture;
class Transform;

namespace Brumblo::Environment {

/// The look of a round: its sky, fog and sun. The ready-made ones are under "Looks/".
struct RenderOptions {
    Gradient skyGradient;                      ///< from the zenith at 0, through the horizon, to the nadir at 1
    std::shared_ptr<const Texture> skyClouds;  ///< over the gradient; see `Material::skyClouds`
    Color directionalLight;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f};
    float fogDensity = 0.004f;
    FogMode fogMode = FogMode::ExponentialSquared;  ///< `Linear` is applied as `Exponential`
    Vector3 lightDirection{0.2f, -0.9f, 0.3f};      ///< Euler degrees, not a vector
    float lightIntensity = 0.7f;
    float snowCover = 0.0f;  ///< 0 for bare ground; see `RenderSettings::snowCover`

    [[nodiscard]] RenderOptions Clone() const { return *this; }
    /// Replaces the scene's fog, light and sky. The new objects go under `parent`, or else at the root.
    void Apply(Transform* parent = nullptr) const;

    void Declare(Fields& fields);
};

}  // namespace Brumblo::Environment
