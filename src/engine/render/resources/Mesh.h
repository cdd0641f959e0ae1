#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/resources/GpuCopy.h"

class GpuMesh;

/// Triangles in an object's own space. Fill the lists and hand it to a `MeshRenderer`; after changing a mesh that is
/// already in use, call `Apply`. Every per-vertex list is either empty or as long as `vertices`.
class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;    ///< three indices each, clockwise seen from the front
    std::vector<Vector3> normals;  ///< without them the mesh is lit as if it faced up
    std::vector<Vector2> uv;       ///< (0, 0) is a texture's lower left corner
    std::vector<Vector2> uv2;      ///< for the material's detail map
    std::vector<Color> colors;     ///< multiply the material's colour
    std::vector<Vector4> tangents;

    /// Whether and how it may be drawn with fewer triangles from afar.
    enum class Simplification {
        None,
        Free,        ///< a model, which may even be left out once it is too small to see
        KeepBorder,  ///< only within its open edges, which meet its neighbours' without a crack: a patch of ground
    };
    Simplification simplification = Simplification::None;

    /// The same vertices joined by fewer triangles.
    struct Simplified {
        float error;  ///< how far its surface strays, in the mesh's units
        std::vector<int> triangles;
    };
    /// Ever coarser; worked out when first asked for, and empty unless allowed or set.
    [[nodiscard]] const std::vector<Simplified>& simplified() const;
    /// Of the coarsest level that strays no further.
    [[nodiscard]] const std::vector<int>& TrianglesWithin(float tolerance) const;
    void SetSimplified(std::vector<Simplified> levels) { simplified_ = std::move(levels); }

    // A vertex's attributes as they are drawn, whether or not the mesh has them.
    [[nodiscard]] Vector3 NormalAt(std::size_t i) const { return i < normals.size() ? normals[i] : Vector3::UP; }
    [[nodiscard]] Vector2 UvAt(std::size_t i) const { return i < uv.size() ? uv[i] : Vector2(); }
    [[nodiscard]] Vector2 Uv2At(std::size_t i) const { return i < uv2.size() ? uv2[i] : UvAt(i); }
    [[nodiscard]] Color ColorAt(std::size_t i) const { return i < colors.size() ? colors[i] : Color::WHITE; }

    /// Each vertex gets the normalised sum of the unit normals of its triangles.
    void RecalculateNormals();
    [[nodiscard]] const Bounds& bounds() const;

    /// Makes changes to the lists take effect.
    void Apply();
    /// A cheaper `Apply` for when `triangles` and the number of vertices have stayed the same.
    void ApplyVertices();

    /// Changes with every `Apply` and `ApplyVertices`.
    [[nodiscard]] std::uint32_t revision() const { return revision_; }

private:
    friend class GpuMesh;

    std::uint32_t revision_ = 1;
    std::uint32_t triangleRevision = 1;
    mutable std::optional<Bounds> bounds_;
    mutable std::optional<std::vector<Simplified>> simplified_;
    GpuCopy<GpuMesh> gpu;
};
