#pragma once

#include "engine/scene/Component.h"

class Camera;
class QuadBatch;

/// A component that paints 2D quads for every camera that sees its object's layer.
/// With rendering off it is never asked to. One that overrides `OnEnable` or `OnDisable` calls these too.
class Painter : public Component {
public:
    /// Lower paints earlier. A painter covers the renderers of the same or a lower `Renderer::sortingOrder`.
    int sortingOrder = 0;

    /// It must not change the scene.
    virtual void Paint(QuadBatch& batch, const Camera& camera) = 0;

    /// The active and enabled ones, in the order in which they were enabled.
    [[nodiscard]] static const std::vector<Painter*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
