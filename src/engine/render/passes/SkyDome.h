#pragma once

#include <memory>

#include "engine/render/passes/View.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"

/// Draws a skybox as a dome of coloured vertices, with a glow around the sun: no pixel of it reads a texture.
class SkyDome {
public:
    /// Fills what nothing else has covered.
    void Draw(Device& device, const View& view, const std::shared_ptr<const Material>& skybox);

private:
    void Build();

    std::shared_ptr<const Material> paintedFrom;
    Vector3 toSun, sunColor;
    Mesh dome;
};

/// The colour of a skybox in a direction, clouds and all. The side faces reach from 45° below the horizon to 45° above
/// it all round.
[[nodiscard]] Color SkyColor(const Material& skybox, Vector3 direction);
