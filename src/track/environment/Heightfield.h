#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "track/TrackFwd.h"

class Mesh;

namespace Brumblo::Environment {

/// The ground around a circuit, a square about the origin. It is pinned to the road and to the trackside items, eases
/// towards the road's mean height in between, and is left out under the road itself.
class Heightfield : public Component {
public:
    /// `heightMapSize` rows of as many cells, a metre apart, with z counting the rows. Heights are stored as `Encode`
    /// gives them; in a mask, 0 means that nothing was drawn.
    using Grid = std::vector<float>;

    static constexpr float terrainSize = 512.0f;  ///< metres that the texture coordinates span
    static constexpr int heightMapSize = 512;
    // `Encode` maps heights from -`yOffset` to `terrainMaxHeight` - `yOffset` metres onto 0..1.
    static constexpr float terrainMaxHeight = 32.0f;
    static constexpr float yOffset = 5.0f;
    static constexpr float trackMargin = 3.0f;         ///< metres beyond the walls that keep the road's height
    static constexpr float marginForCut = -8.0f;       ///< metres beyond the walls that the cut reaches
    static constexpr float trackHeightOffset = 0.15f;  ///< metres that the ground lies below the road
    static constexpr float cellSize = 5.0f;            ///< of the meshes, metres
    static constexpr float patchSize = 80.0f;          ///< of a mesh's side, metres
    static constexpr int blurPasses = 6;
    static constexpr int blurRadius = 5;  ///< the standard deviation of the blur, in cells

    Grid heightMask;
    Grid terrainCutMask;
    Grid heights;  ///< empty until generated

    [[nodiscard]] static constexpr float Encode(float y) { return (y + yOffset) / terrainMaxHeight; }
    [[nodiscard]] static Vector2 GetUVAtWorldPos(Vector3 worldPos);

    /// For the current track, whose items must be live by now to count.
    void GenerateTerrain(const Environment& environment);

    /// The point of the ground below or above `worldPos`; `worldPos` itself before generation.
    [[nodiscard]] Vector3 GetHeightAtWorldPosUsingHeightmap(Vector3 worldPos) const;
    /// Not 0 under the road.
    [[nodiscard]] float GetTerrainCutMaskAtWorldPos(Vector3 worldPos) const;

    /// Empties both masks, and levels the ground at that height.
    void ClearHeightMapToHeight(float y);
    /// Pins a disc to the height of its centre.
    void RenderBlobToHeightMapWorldSpace(Vector3 pos, float radius);
    /// Where lines cross, the lower one wins.
    static void RenderLineToHeightMapWorldSpace(Vector3 start, Vector3 end, int brushWidth, Grid& output);
    void BlurHeightMapGaussian(int numPasses);
    /// Builds the patches from the grids as they stand.
    void GenerateCustomTerrain(const Environment& environment);
    /// The ground between two corners, relative to `cellCentre` and no further than `cullRadius` from the origin.
    [[nodiscard]] std::shared_ptr<Mesh> GenerateTerrainPatchNoCull(Vector3 min, Vector3 max, Vector3 cellCentre,
                                                                   float cullRadius) const;

private:
    void PinItems(const TrackItemManager& items);
    /// Returns the mean height of the ground under the road.
    float PinRoad(const TrackSpline& centre);
};

}  // namespace Brumblo::Environment
