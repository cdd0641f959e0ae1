/*
 * Builds the horizon and the ground of a race under fixed object names, and answers height and
 * texture queries about that ground. Both round meshes come from one sweep about the y axis and
 * differ in the two points placed at each angle. The terrain is left to a `Heightfield` component
 * whose handle is kept: while it is live, queries go there, and otherwise they get the flat
 * `infieldHeight` and a zero texture coordinate.
 */
#include "track/environment/Environment.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/scene/Layers.h"
#include "track/environment/Heightfield.h"
#include "track/util/GeneratedObjects.h"

namespace Brumblo::Environment {
namespace {

constexpr float FULL_TURN = 2.0f * Math::PI;
constexpr int FEWEST_SEGMENTS = 3;

/// A band round the y axis, to which `addColumn` adds two vertices for each angle. The last column lies on the first,
/// with texture coordinates of its own.
std::shared_ptr<Mesh> Sweep(int numSegments, const auto& addColumn) {
    auto mesh = std::make_shared<Mesh>();
    const float step = FULL_TURN / static_cast<float>(numSegments);
    // The bound lies a step beyond the full turn, so that the column at the full turn is added too
    // and closes the band.
    for (float angle = 0.0f; angle < FULL_TURN + step; angle += step) {
        const int i = static_cast<int>(mesh->vertices.size());
        addColumn(*mesh, angle, Vector3{std::sin(angle), 0.0f, std::cos(angle)});
        // `i` is the first vertex of the new column, and `i - 2` and `i - 1` are the column
        // before. The second column has `i` at 2 and gives the triangles 1, 3, 0 and 3, 2, 0.
        if (i > 0) mesh->triangles.insert(mesh->triangles.end(), {i - 1, i + 1, i - 2, i + 1, i, i - 2});
    }
    mesh->RecalculateNormals();
    return mesh;
}

GameObject& Replace(const char* name) {
    GeneratedObjects::DestroyExisting(name);
    return GeneratedObjects::CreateStatic(name, nullptr);
}

}  // namespace

void Environment::Declare(Fields& fields) {
    fields.Add("backgroundMaterial", backgroundMaterial);
    fields.Add("infieldMaterial", infieldMaterial);
    fields.Add("horizonOffset", horizonOffset);
    fields.Add("infieldHeight", infieldHeight);
    fields.Add("backgroundRadius", backgroundRadius);
    fields.Add("backgroundHeight", backgroundHeight);
    fields.Add("useHeightMap", useHeightMap);
    fields.Add("infieldTextureScale", infieldTextureScale);
    fields.Add("backgroundTextureScale", backgroundTextureScale);
    fields.Add("numSegments", numSegments);
    if (numSegments < FEWEST_SEGMENTS) fields.Fail(fmt::format("needs a numSegments of at least {}", FEWEST_SEGMENTS));
}

void Environment::OnGenerateMesh() const {
    GameObject& horizon = Replace(backgroundCylinderObjectName);
    horizon.layer = Layers::Named("Background");
    auto mesh = GenerateBackgroundCylinder(backgroundRadius, backgroundHeight, horizonOffset, numSegments,
                                           backgroundTextureScale);
    GeneratedObjects::Show(horizon, std::move(mesh), backgroundMaterial).receiveShadows = false;
}

void Environment::GenerateInfieldMesh(float minY) const {
    GeneratedObjects::Show(Replace(infieldMeshObjectName),
                           GenerateInfieldMesh(backgroundRadius, minY, numSegments, infieldTextureScale),
                           infieldMaterial);
}

void Environment::GenerateHeightfieldMesh() const {
    GeneratedObjects::DestroyExisting(heightfieldMeshObjectName);
    // From here on height queries go to the terrain, whatever `useHeightMap` says. Without a track
    // its grid stays empty, and they return the position they were given.
    heightfield = GameObject::Create(heightfieldMeshObjectName)->AddComponent<Heightfield>();
    heightfield->GenerateTerrain(*this);
}

Vector3 Environment::GetInfieldHeightAtWorldPos(Vector3 worldPos) const {
    return heightfield ? heightfield->GetHeightAtWorldPosUsingHeightmap(worldPos) : worldPos.WithY(infieldHeight);
}

Vector2 Environment::GetInfieldUVAtWorldPos(Vector3 worldPos) const {
    return heightfield ? Heightfield::GetUVAtWorldPos(worldPos) : Vector2{};
}

std::shared_ptr<Mesh> Environment::GenerateBackgroundCylinder(float radius, float height, float horizonOffset,
                                                              int numSegments, float uScale) {
    return Sweep(numSegments, [&](Mesh& mesh, float angle, Vector3 outwards) {
        for (const float v : {0.0f, 1.0f}) {
            // With the default sizes the band runs from 14.26 - 62.5 = -48.24 metres at `v` 0 to
            // 76.76 at `v` 1.
            mesh.vertices.push_back((outwards * radius).WithY(horizonOffset + height * (v - 0.5f)));
            mesh.uv.push_back({angle * uScale, v});
        }
    });
}

std::shared_ptr<Mesh> Environment::GenerateInfieldMesh(float radius, float height, int numSegments, float uvScale) {
    return Sweep(numSegments, [&](Mesh& mesh, float, Vector3 outwards) {
        // Each column repeats the centre, so one of the two triangles in a segment has no area and
        // the other is the slice of the disc.
        for (const Vector3 point : {Vector3::ZERO, outwards * radius}) {
            mesh.vertices.push_back(point.WithY(height));
            mesh.uv.push_back({point.x * uvScale, point.z * uvScale});
        }
    });
}

}  // namespace Brumblo::Environment
