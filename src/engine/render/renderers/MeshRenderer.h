#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Mesh.h"

/// Draws a mesh where its object stands. On a static object it is merged with its neighbours of the same material.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material);

    /// In content, "mesh" gives it the first mesh of a model, and "shape" a unit "Quad" (facing -z), "Plane" (facing
    /// up) or "Cube".
    void Declare(Fields& fields) override;

    std::shared_ptr<const Mesh> mesh;

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] Geometry GeometryFor(const Camera& camera) override;
};
