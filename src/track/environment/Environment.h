#pragma once

#include <string>

#include "engine/base/Handle.h"
#include "track/meshes/ITrackInfieldHeight.h"

class Fields;
class Mesh;

namespace Brumblo::Environment {

/// The setting of a race: a painted cylinder for a horizon, and either a terrain or a flat disc for the ground.
/// What it generates stands at the scene's root, and replaces what it generated before.
class Environment final : public ITrackInfieldHeight {
public:
    static constexpr const char* backgroundCylinderObjectName = "BackgroundCylinder";
    static constexpr const char* infieldMeshObjectName = "Infield";
    static constexpr const char* heightfieldMeshObjectName = "Heightfield";

    std::string assetName;  ///< by which track items choose their looks
    std::shared_ptr<const Material> backgroundMaterial;
    std::shared_ptr<const Material> infieldMaterial;
    float horizonOffset = 14.26f;     ///< height of the cylinder's middle, metres
    float infieldHeight = -4.0f;      ///< of the ground where there is no terrain, metres
    float backgroundRadius = 240.0f;  ///< of the cylinder and the ground, metres
    float backgroundHeight = 125.0f;
    bool useHeightMap = true;
    float infieldTextureScale = 0.01f;    ///< repeats per metre on the disc
    float backgroundTextureScale = 0.8f;  ///< repeats per radian on the cylinder
    int numSegments = 32;

    /// Builds the horizon. The ground is built when a track's edge skirts ask for it.
    void OnGenerateMesh() const;

    [[nodiscard]] Vector3 GetInfieldHeightAtWorldPos(Vector3 worldPos) const override;
    [[nodiscard]] Vector2 GetInfieldUVAtWorldPos(Vector3 worldPos) const override;
    [[nodiscard]] bool UseHeightMap() const override { return useHeightMap; }
    void GenerateHeightfieldMesh() const override;
    [[nodiscard]] std::shared_ptr<const Material> InfieldMaterial() const override { return infieldMaterial; }
    void GenerateInfieldMesh(float minY) const override;

    /// Open at both ends, and seen from inside.
    [[nodiscard]] static std::shared_ptr<Mesh> GenerateBackgroundCylinder(float radius, float height,
                                                                          float horizonOffset, int numSegments,
                                                                          float uScale);
    [[nodiscard]] static std::shared_ptr<Mesh> GenerateInfieldMesh(float radius, float height, int numSegments,
                                                                   float uvScale);

    void Declare(Fields& fields);

private:
    mutable Handle<Heightfield> heightfield;  ///< belongs to the scene, and goes with it
};

}  // namespace Brumblo::Environment
