/*
 * Builds a two-triangle rectangle in the xz plane around the origin.
 */
#include "track/util/MeshUtils.h"

#include "engine/render/resources/Mesh.h"

std::shared_ptr<Mesh> Brumblo::MeshUtils::CreateQuadMesh(float length, float width) {
    // Half sizes: length 4 and width 2 give x = 1 and z = 2, so corners lie at (±1, 0, ±2).
    const float x = width / 2.0f, z = length / 2.0f;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{x, 0, z}, {x, 0, -z}, {-x, 0, z}, {-x, 0, -z}};
    mesh->uv = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    mesh->normals.assign(mesh->vertices.size(), Vector3::UP);
    // Both triangles wind the same way and share the edge between vertices 1 and 2.
    mesh->triangles = {0, 1, 2, 2, 1, 3};
    return mesh;
}
