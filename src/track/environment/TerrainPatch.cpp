/*
 * Turns a grid of ground points into a mesh with few triangles. ToMesh asks Triangulate for
 * indices into the grid, and Triangulate walks each row of cells, letting EndOfRun say how far a
 * flat quad may stretch. ToMesh then copies the points that are in use and renumbers the indices
 * to match.
 */
#include "track/environment/TerrainPatch.h"

#include "engine/render/resources/Mesh.h"
#include "track/environment/Heightfield.h"
#include "track/meshes/TrackMesh.h"

namespace Brumblo::Environment {
namespace {

constexpr float LEVEL = 0.001f;  ///< metres

float Rise(const TerrainPatch::Point& a, const TerrainPatch::Point& b) {
    return std::abs(a.world.y - b.world.y);
}

}  // namespace

// Needs a further row after `rowStart` and a further column after `column`, since it reads both
// without a check.
int TerrainPatch::EndOfRun(int rowStart, int column) const {
    const Point* near = &points[rowStart];
    const Point* far = near + columns;
    const int second = column + 1;
    const bool isLevel = !near[column].culled && Rise(near[column], far[column]) < LEVEL &&
                         Rise(far[column], far[second]) < LEVEL && Rise(near[column], near[second]) < LEVEL;
    // Heights are compared with the points at `second`, not with the previous column, so small
    // rises cannot add up. At 0.4 mm a column, the run takes two columns past `second` and stops
    // before the third, which is 1.2 mm up.
    const auto joins = [&](int next) {
        return next < columns && !near[next].culled && !far[next].culled && Rise(near[next], near[second]) <= LEVEL &&
               Rise(far[next], far[second]) <= LEVEL && Rise(near[next], far[next]) <= LEVEL;
    };
    int end = second;
    while (isLevel && joins(end + 1)) ++end;
    return end;
}

std::vector<int> TerrainPatch::Triangulate() const {
    std::vector<int> triangles;
    const auto add = [&](int a, int b, int c) {
        if (!points[a].culled && !points[b].culled && !points[c].culled) triangles.insert(triangles.end(), {a, b, c});
    };
    for (int rowStart = 0; rowStart + columns < std::ssize(points); rowStart += columns) {
        for (int column = 0, end = 0; column + 1 < columns; column = end) {
            const int farStart = rowStart + columns + column;
            // Both triangles use the far start point, so if it is culled nothing is added and the
            // walk moves on by one cell.
            end = points[farStart].culled ? column + 1 : EndOfRun(rowStart, column);
            // With 4 columns and a level first row, `end` is 3 and the row becomes (0, 4, 3) and
            // (3, 4, 7).
            add(rowStart + column, farStart, rowStart + end);
            add(rowStart + end, farStart, rowStart + columns + end);
        }
    }
    return triangles;
}

std::shared_ptr<Mesh> TerrainPatch::ToMesh(Vector3 origin) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->triangles = Triangulate();

    std::vector<bool> used(points.size());
    for (const int index : mesh->triangles) used[index] = true;
    std::vector<int> vertexOf(points.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (!used[index]) continue;
        vertexOf[index] = static_cast<int>(mesh->vertices.size());
        // Vertices are relative to `origin`, but the uv comes from the world position, so the
        // choice of origin does not shift the texture.
        mesh->vertices.push_back(points[index].world - origin);
        mesh->uv.push_back(Heightfield::GetUVAtWorldPos(points[index].world));
    }
    // Unused points keep a 0 in `vertexOf`, which is harmless because no index refers to them.
    for (int& index : mesh->triangles) index = vertexOf[index];

    mesh->RecalculateNormals();
    TrackMesh::CalculateMeshTangents(*mesh);
    mesh->simplification = Mesh::Simplification::KeepBorder;
    return mesh;
}

}  // namespace Brumblo::Environment
