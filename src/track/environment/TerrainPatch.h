#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

class Mesh;

namespace Brumblo::Environment {

/// A lattice of points on the ground, on its way to becoming a mesh.
struct TerrainPatch {
    struct Point {
        Vector3 world;
        bool culled = false;  ///< no triangle may use it
    };

    int columns = 0;
    std::vector<Point> points;  ///< row by row; x grows along a row, and z from one row to the next

    /// Level cells that follow one another in a row become one long quad. Only the points in use become vertices.
    [[nodiscard]] std::shared_ptr<Mesh> ToMesh(Vector3 origin) const;

private:
    /// Indices of `points`.
    [[nodiscard]] std::vector<int> Triangulate() const;
    /// The last column of the level stretch that begins with a cell; at least the next column.
    [[nodiscard]] int EndOfRun(int rowStart, int column) const;
};

}  // namespace Brumblo::Environment
