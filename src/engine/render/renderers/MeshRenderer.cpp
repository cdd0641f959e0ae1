/*
 * Supplies the mesh that a renderer draws, either from a model or built here from unit faces, and
 * reports its bounds and geometry in the world. `Declare` makes that choice while reading content.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Frustum.h"
#include "engine/render/resources/Model.h"

namespace {

enum class Shape { Quad, Plane, Cube };

/// A unit square facing -z, `outwards` from the origin, then turned.
void AddFace(Mesh& mesh, Quaternion turn, float outwards) {
    const int first = static_cast<int>(mesh.vertices.size());
    // The corners run clockwise as seen from the front, which `DrawSurface` takes for the front
    // side.
    for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        mesh.vertices.push_back(turn * Vector3{corner.x - 0.5f, corner.y - 0.5f, -outwards});
        mesh.normals.push_back(turn * -Vector3::FORWARD);
        mesh.uv.push_back(corner);
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + corner);
}

std::shared_ptr<const Mesh> MeshOf(Shape shape) {
    auto mesh = std::make_shared<Mesh>();
    if (shape == Shape::Cube) {
        // Each side has its own four vertices, 24 in all, so that normals stay flat and edges
        // sharp.
        for (const float yaw : {0, 90, 180, 270}) AddFace(*mesh, Quaternion::Euler(0, yaw, 0), 0.5f);
        for (const float pitch : {90, -90}) AddFace(*mesh, Quaternion::Euler(pitch, 0, 0), 0.5f);
    } else {
        AddFace(*mesh, Quaternion::Euler(shape == Shape::Plane ? 90 : 0, 0, 0), 0.0f);
    }
    return mesh;
}

std::shared_ptr<const Mesh> FirstMeshOf(const DataNode& modelPath) {
    const auto model = modelPath.As<std::shared_ptr<const Model>>();
    // Nodes without parts are passed over, so the mesh need not belong to the first node.
    for (const Model::Node& node : model->nodes) {
        if (!node.parts.empty()) return node.parts.front().mesh;
    }
    modelPath.Fail("is a model without a mesh");
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material)
    : mesh(std::move(mesh)) {
    // The parameter hides the inherited member, hence `this->`; a base's member cannot go in the
    // initialiser list.
    this->material = std::move(material);
}

void MeshRenderer::Declare(Fields& fields) {
    Renderer::Declare(fields);
    if (const auto path = fields.Take("mesh")) mesh = FirstMeshOf(*path);
    // Read after "mesh", so a shape wins if content gives both.
    if (const auto shape = fields.Take("shape")) mesh = MeshOf(shape->As<Shape>());
}

// Without a mesh the bounds are default ones, and the geometry below carries a null mesh.
Bounds MeshRenderer::bounds() const {
    return mesh ? Transformed(mesh->bounds(), transform().localToWorld()) : Bounds();
}

Renderer::Geometry MeshRenderer::GeometryFor(const Camera&) {
    return {mesh.get(), transform().localToWorld()};
}
