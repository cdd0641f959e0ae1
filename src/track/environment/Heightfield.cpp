/*
 * Shapes the ground round a track on square grids and turns it into meshes. Heights are first
 * pinned in a mask, as discs for items and as lines across the road, while a second mask marks
 * where the ground is left out. The height grid then starts level at the road's mean, is blurred
 * with the pins as its mask, and is sampled patch by patch into meshes. These steps share the
 * three grids and depend on their order. An empty height grid stands for ground not yet generated,
 * which the queries and the mesh building test for.
 */
#include "track/environment/Heightfield.h"

#include <algorithm>
#include <cmath>

#include "track/RaceTrack.h"
#include "track/environment/Environment.h"
#include "track/environment/TerrainPatch.h"
#include "track/items/TrackItem.h"
#include "track/items/TrackItemManager.h"
#include "track/util/GaussianBlur.h"
#include "track/util/GeneratedObjects.h"

namespace Brumblo::Environment {
namespace {

constexpr int SIZE = Heightfield::heightMapSize;
constexpr float HALF = SIZE / 2.0f;
constexpr float WALK_STEP = 0.01f;  ///< of t along the road, and of a line's length across it
constexpr int HEIGHT_BRUSH = 2;
constexpr int CUT_BRUSH = 1;

constexpr int CellAt(int row, int column) {
    return row * SIZE + column;
}

/// Halves go to the even neighbour, as with `Math::RoundToInt`. The road is drawn with millions of these, and rint,
/// unlike the nearbyint behind that, may raise the inexact flag and so needs no call to the library.
int Nearest(float coordinate) {
    // World 0 falls on cell 256. The result may lie off the grid, so callers have to bound it.
    return Math::ToInt(std::rint(coordinate + HALF));
}

/// The row or column at or before a coordinate, with one more after it.
int Before(float coordinate, int lowest) {
    // Stopping at `SIZE - 2` leaves room for the neighbour one further on, which callers read
    // without a check of their own.
    return Math::Clamp(Math::FloorToInt(coordinate + HALF), lowest, SIZE - 2);
}

}  // namespace

Vector2 Heightfield::GetUVAtWorldPos(Vector3 worldPos) {
    return {worldPos.x / terrainSize + 0.5f, worldPos.z / terrainSize + 0.5f};
}

void Heightfield::GenerateTerrain(const Environment& environment) {
    const auto track = ::RaceTrack::Instance();
    if (::RaceTrack::IsNullOrEmpty(track)) return;

    ClearHeightMapToHeight(0.0f);
    // Items go before the road because a disc overwrites what it covers, whereas a road line gives
    // way to a lower height already there. The other way round, a disc could lift the ground above
    // a road.
    if (const auto items = track->GetComponent<TrackItemManager>()) PinItems(*items);
    std::ranges::fill(heights, Encode(PinRoad(track->centreSpline)));
    BlurHeightMapGaussian(blurPasses);
    GenerateCustomTerrain(environment);
}

void Heightfield::ClearHeightMapToHeight(float y) {
    heightMask.assign(SIZE * SIZE, 0.0f);
    terrainCutMask.assign(SIZE * SIZE, 0.0f);
    heights.assign(SIZE * SIZE, Encode(y));
}

void Heightfield::PinItems(const TrackItemManager& items) {
    for (const auto& bucket : items.trackItems.trackItems) {
        for (const auto& record : bucket.trackItems) {
            const TrackItem* item = record->trackItem.get();
            if (!item || item->terrainCutRadius <= 0.0f) continue;
            RenderBlobToHeightMapWorldSpace(item->transform().position(), item->terrainCutRadius);
        }
    }
}

float Heightfield::PinRoad(const TrackSpline& centre) {
    float sum = 0.0f, count = 0.0f;
    for (float t = 0.0f; t <= centre.MaxT(); t += WALK_STEP) {
        const TrackSpline::Transform frame = centre.Interpolate(t);
        const auto drawAcross = [&](Vector3 middle, float margin, int brushWidth, Grid& output) {
            // The margin is added outwards on both sides, so a negative one narrows the line. With
            // walls at -12 and 12 metres, the heights are pinned from -15 to 15 and the cut runs
            // from -4 to 4.
            RenderLineToHeightMapWorldSpace(middle + frame.right * (frame.LeftWall() - margin),
                                            middle + frame.right * (frame.RightWall() + margin), brushWidth, output);
        };
        const Vector3 ground = frame.pos - Vector3::UP * trackHeightOffset;
        drawAcross(ground, trackMargin, HEIGHT_BRUSH, heightMask);
        drawAcross(frame.pos, marginForCut, CUT_BRUSH, terrainCutMask);
        sum += ground.y;
        ++count;
    }
    return sum / count;
}

void Heightfield::RenderBlobToHeightMapWorldSpace(Vector3 pos, float radius) {
    // Cells are a metre wide, so the radius in metres serves as a count of cells, rounded up: 2.5
    // reaches 3.
    const int centreX = Nearest(pos.x), centreZ = Nearest(pos.z), reach = Math::CeilToInt(radius);
    for (int z = std::max(0, centreZ - reach); z < std::min(SIZE, centreZ + reach); ++z) {
        for (int x = std::max(0, centreX - reach); x < std::min(SIZE, centreX + reach); ++x) {
            const int dx = x - centreX, dz = z - centreZ;
            if (dx * dx + dz * dz <= reach * reach) heightMask[CellAt(z, x)] = Encode(pos.y);
        }
    }
}

void Heightfield::RenderLineToHeightMapWorldSpace(Vector3 start, Vector3 end, int brushWidth, Grid& output) {
    constexpr int SAMPLES = 100;
    float along = 0.0f;
    // The samples lie a hundredth of the line apart and stop one step short of `end`. On a line of
    // 30 metres that is 0.3 metres, well within a cell.
    for (int sample = 0; sample < SAMPLES; ++sample, along += WALK_STEP) {
        const Vector3 point = Math::LerpUnclamped(start, end, along);
        const int row = Nearest(point.z), first = Nearest(point.x);
        // A negative `first` is let through because the brush may still reach the grid: from -1, a
        // brush of 2 covers column 0.
        if (row < 0 || row >= SIZE || first >= SIZE) continue;
        const float value = Encode(point.y);
        for (int column = std::max(first, 0); column < std::min(first + brushWidth, SIZE); ++column) {
            float& cell = output[CellAt(row, column)];
            // An undrawn cell takes any value, a drawn one only a lower value. Roads crossing at 4
            // and 10 metres encode as 0.28125 and 0.46875, and 0.28125 stays whichever is drawn
            // first.
            if (cell == 0.0f || cell > value) cell = value;
        }
    }
}

void Heightfield::BlurHeightMapGaussian(int numPasses) {
    Grid blurred(heights.size());
    for (int pass = 0; pass < numPasses; ++pass) {
        GaussianBlur::gaussBlur_masked(heights, blurred, heightMask, SIZE, SIZE, blurRadius);
        // The swap makes this pass's result the input of the next and leaves the last one in
        // `heights`.
        heights.swap(blurred);
    }
}

Vector3 Heightfield::GetHeightAtWorldPosUsingHeightmap(Vector3 worldPos) const {
    if (heights.empty()) return worldPos;
    const int row = Before(worldPos.z, 0), column = Before(worldPos.x, 0);
    const float corner = heights[CellAt(row, column)];
    const float alongZ =
        Math::Lerp(corner, heights[CellAt(row + 1, column)], worldPos.z + HALF - static_cast<float>(row));
    const float alongX =
        Math::Lerp(corner, heights[CellAt(row, column + 1)], worldPos.x + HALF - static_cast<float>(column));
    // Averages the two edges that leave the corner cell, then undoes `Encode`: 0.25 and 0.5 give
    // 32 * 0.75 / 2 - 5 = 7 metres.
    return worldPos.WithY(terrainMaxHeight * (alongZ + alongX) / 2.0f - yOffset);
}

float Heightfield::GetTerrainCutMaskAtWorldPos(Vector3 worldPos) const {
    if (heights.empty()) return 0.0f;
    const float* cut = &terrainCutMask[CellAt(Before(worldPos.z, 1), Before(worldPos.x, 1))];
    // The four cells round the spot are averaged, so a result other than 0 means that the cut
    // touched at least one.
    return (cut[0] + cut[1] + cut[SIZE] + cut[SIZE + 1]) / 4.0f;
}

void Heightfield::GenerateCustomTerrain(const Environment& environment) {
    if (heights.empty()) return;
    Transform& terrain = GeneratedObjects::ReplaceChild(transform(), "terrain");
    // Patches start at -256, -176 and so on up to 224, where the last is only 32 metres deep. The
    // bound keeps a patch from starting within a cell of the edge.
    for (float z = -HALF; z < HALF - cellSize; z += patchSize) {
        for (float x = -HALF; x < HALF - cellSize; x += patchSize) {
            const Vector3 min{x, 0.0f, z}, max{std::min(x + patchSize, HALF), 0.0f, std::min(z + patchSize, HALF)};
            const Vector3 centre = (min + max) / 2.0f;
            // The extra cell carries the ground past the foot of the horizon.
            auto mesh = GenerateTerrainPatchNoCull(min, max, centre, cellSize + environment.backgroundRadius);
            if (mesh->triangles.empty()) continue;
            GeneratedObjects::Show(GeneratedObjects::CreateStatic("TerrainPatch", &terrain, centre), std::move(mesh),
                                   environment.infieldMaterial);
        }
    }
}

std::shared_ptr<Mesh> Heightfield::GenerateTerrainPatchNoCull(Vector3 min, Vector3 max, Vector3 cellCentre,
                                                              float cullRadius) const {
    // A side of 80 metres needs 17 points for its 16 cells. Adjoining patches both sample their
    // common border, at the same spots, so their heights meet.
    TerrainPatch patch{.columns = Math::CeilToInt((max.x - min.x) / cellSize) + 1};
    const int rows = Math::CeilToInt((max.z - min.z) / cellSize) + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < patch.columns; ++column) {
            const Vector3 spot{min.x + static_cast<float>(column) * cellSize, 0.0f,
                               min.z + static_cast<float>(row) * cellSize};
            const bool culled =
                spot.SqrMagnitude() > cullRadius * cullRadius || GetTerrainCutMaskAtWorldPos(spot) != 0.0f;
            // Culled points are added as well, which keeps the list a full grid of `columns` to a
            // row.
            patch.points.push_back({GetHeightAtWorldPosUsingHeightmap(spot), culled});
        }
    }
    return patch.ToMesh(cellCentre);
}

}  // namespace Brumblo::Environment
