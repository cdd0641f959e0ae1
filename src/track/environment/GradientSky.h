#pragma once

#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"
#include "track/TrackFwd.h"

class Texture;
struct Material;

namespace Brumblo::Environment {

/// Paints the scene's skybox with a gradient.
class GradientSky : public Component {
public:
    Gradient gradient;                      ///< from the zenith at 0 to the nadir at 1
    std::shared_ptr<const Texture> clouds;  ///< none, or the skybox's `skyClouds`

    [[nodiscard]] const std::shared_ptr<const Material>& SkyMaterial() const { return skyMaterial; }
    void GenerateSky();

    /// The gradient runs from the top row to the bottom one.
    [[nodiscard]] static std::shared_ptr<Texture> CreateGradientTexture(int width, int height,
                                                                        const Gradient& gradient);
    [[nodiscard]] static std::shared_ptr<Texture> CreateSolidTexture(int width, int height, Color color);

private:
    std::shared_ptr<const Material> skyMaterial;
};

}  // namespace Brumblo::Environment
