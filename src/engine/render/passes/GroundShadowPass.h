#pragma once

#include "engine/render/passes/View.h"
#include "engine/render/resources/Mesh.h"

class GroundShadow;

/// Draws the `GroundShadow`s near a camera.
class GroundShadowPass {
public:
    GroundShadowPass();

    /// Finds those in view and traces the outlines that need it most.
    void Prepare(const Device& device, const View& view);
    /// Over the opaque things.
    void Draw(Device& device, const View& view) const;

private:
    struct Sighting {
        GroundShadow* shadow;
        float distance;
        float urgency;
    };

    std::vector<Sighting> sightings;
    Mesh square;  ///< from -1 to 1 in x and y
};
