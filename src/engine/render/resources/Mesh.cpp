/*
 * Works out normals, bounds and coarser triangle lists from a mesh's vertices and triangles.
 * Bounds and levels are made on first request and cached until an apply call drops them, so edits
 * without one leave them stale. The levels come from two simplifiers, whose results are merged by
 * error and thinned to those that save enough triangles.
 */
#include "engine/render/resources/Mesh.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t FEWEST_INDICES_TO_SIMPLIFY = 3 * 40;
/// How far each level may stray, as a fraction of the mesh's size: by collapsing edges, which keeps every seam, and by
/// clustering vertices, which goes much further.
constexpr std::array CAREFUL_ERRORS{0.003f, 0.008f, 0.02f, 0.05f};
constexpr std::array CLUSTERED_ERRORS{0.03f, 0.06f, 0.12f, 0.25f};
// A clustered level allowed 0.12 is thus rated as straying at least 0.084 of the mesh's size.
constexpr float CLUSTER_SMEAR = 0.7f;
constexpr float WORTHWHILE_SHARE = 0.85f;

std::vector<Mesh::Simplified> CandidateLevels(const Mesh& mesh) {
    const float* positions = &mesh.vertices.front().x;
    const std::size_t vertexCount = mesh.vertices.size(), indexCount = mesh.triangles.size();
    const float size = meshopt_simplifyScale(positions, vertexCount, sizeof(Vector3));
    const bool keepBorder = mesh.simplification == Mesh::Simplification::KeepBorder;
    const unsigned options = keepBorder ? meshopt_SimplifyLockBorder : 0;
    std::vector<Mesh::Simplified> levels;
    const auto add = [&](float allowed, bool clustered) {
        // Both simplifiers need room for the full index count; the list is then cut to the count
        // they return. Their target count of 0 leaves the allowed error as the only limit.
        auto& [error, triangles] = levels.emplace_back(Mesh::Simplified{0.0f, std::vector<int>(indexCount)});
        triangles.resize(clustered ? meshopt_simplifySloppy(triangles.data(), mesh.triangles.data(), indexCount,
                                                            positions, vertexCount, sizeof(Vector3), 0, allowed, &error)
                                   : meshopt_simplify(triangles.data(), mesh.triangles.data(), indexCount, positions,
                                                      vertexCount, sizeof(Vector3), 0, allowed, options, &error));
        // Clustering smears colours and normals across seams, which shows sooner than its change of shape does.
        error = (clustered ? std::max(error, allowed * CLUSTER_SMEAR) : error) * size;
    };
    for (const float allowed : CAREFUL_ERRORS) add(allowed, false);
    // Clustering moves every vertex, those of the border too.
    if (keepBorder) return levels;
    for (const float allowed : CLUSTERED_ERRORS) add(allowed, true);
    return levels;
}

std::vector<Mesh::Simplified> Simplify(const Mesh& mesh) {
    std::vector<Mesh::Simplified> candidates = CandidateLevels(mesh), levels;
    // Clustered levels can fall between careful ones: the first is rated at least 0.021, while
    // careful limits run up to 0.05. Sorting gives one order from fine to coarse, on which
    // `TrianglesWithin` relies.
    std::ranges::stable_sort(candidates, {}, &Mesh::Simplified::error);
    for (auto& [error, triangles] : candidates) {
        const std::size_t finer = (levels.empty() ? mesh.triangles : levels.back().triangles).size();
        // After a list of 1200 indices, a level is kept only with 1020 or fewer.
        if (triangles.empty() || triangles.size() > finer * WORTHWHILE_SHARE) continue;
        meshopt_optimizeVertexCache(triangles.data(), triangles.data(), triangles.size(), mesh.vertices.size());
        levels.push_back({error, triangles});
    }
    return levels;
}

}  // namespace

const std::vector<Mesh::Simplified>& Mesh::simplified() const {
    if (!simplified_) {
        // Levels given through `SetSimplified` skip this choice, so they are used even where
        // `simplification` is `None`.
        const bool worthwhile =
            simplification != Simplification::None && triangles.size() >= FEWEST_INDICES_TO_SIMPLIFY;
        simplified_ = worthwhile ? Simplify(*this) : std::vector<Simplified>();
    }
    return *simplified_;
}

const std::vector<int>& Mesh::TrianglesWithin(float tolerance) const {
    const std::vector<int>* coarsest = &triangles;
    for (const Simplified& level : simplified()) {
        // With errors of 0.02, 0.1 and 0.4 and a tolerance of 0.2, the second level wins; below
        // 0.02 the full list stays.
        if (level.error <= tolerance) coarsest = &level.triangles;
    }
    return *coarsest;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::ZERO);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // `at` throws for an index outside the vertices, before the unchecked write to `normals`
        // below.
        const Vector3 normal = Cross(vertices.at(b) - vertices.at(a), vertices.at(c) - vertices.at(a)).Normalized();
        for (const int corner : {a, b, c}) normals[corner] += normal;
    }
    for (Vector3& normal : normals) normal = normal.Normalized();
    ApplyVertices();
}

const Bounds& Mesh::bounds() const {
    if (!bounds_) {
        Bounds around;
        for (const Vector3 vertex : vertices) around.Encapsulate(vertex);
        bounds_ = around;
    }
    return *bounds_;
}

void Mesh::Apply() {
    ApplyVertices();
    ++triangleRevision;
    // This also drops levels given through `SetSimplified`, so those must be set after the call.
    simplified_.reset();
}

void Mesh::ApplyVertices() {
    ++revision_;
    bounds_.reset();
}
