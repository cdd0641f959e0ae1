/*
 * Works out what can be derived from a mesh's vertices and triangles: normals, bounds and coarser
 * levels of detail. Bounds and levels are computed on first request and cached, so edits must be
 * followed by Apply or ApplyVertices, which drop stale results and raise the revisions that
 * GpuMesh compares.
 */
#include "engine/render/Mesh.h"

#include <meshoptimizer.h>

#include <array>

namespace {

constexpr std::size_t FEWEST_INDICES_TO_SIMPLIFY = 3 * 40;
/// How far each level may stray, as a fraction of the mesh's size.
constexpr std::array LEVEL_ERRORS{0.003f, 0.008f, 0.02f, 0.05f};
// A level is kept only if it has at most this share of the indices of the last one kept. From 1200
// indices, 1080 is skipped (the limit is 1020) and 600 is kept; the next then needs 510 or fewer.
constexpr float WORTHWHILE_SHARE = 0.85f;

std::vector<Mesh::Simplified> Simplify(const Mesh& mesh) {
    std::vector<Mesh::Simplified> levels;
    const float* positions = &mesh.vertices.front().x;
    const float size = meshopt_simplifyScale(positions, mesh.vertices.size(), sizeof(Vector3));
    std::size_t indexCount = mesh.triangles.size();
    for (const float allowed : LEVEL_ERRORS) {
        // Each level starts from the full mesh, not from the level before, so errors do not add
        // up. The simplifier needs room for all the original indices; the list is cut to what it
        // wrote.
        std::vector<int> triangles(mesh.triangles.size());
        float error = 0.0f;
        triangles.resize(meshopt_simplify(triangles.data(), mesh.triangles.data(), mesh.triangles.size(), positions,
                                          mesh.vertices.size(), sizeof(Vector3), 0, allowed, 0, &error));
        if (triangles.size() > indexCount * WORTHWHILE_SHARE) continue;
        indexCount = triangles.size();
        meshopt_optimizeVertexCache(triangles.data(), triangles.data(), indexCount, mesh.vertices.size());
        // The simplifier reports a relative error; multiplying by the mesh's scale gives the units
        // that GpuMesh::Draw compares with its tolerance.
        levels.push_back({error * size, std::move(triangles)});
    }
    return levels;
}

}  // namespace

const std::vector<Mesh::Simplified>& Mesh::simplified() const {
    // An empty list is cached too, so a change to allowSimplification shows only after Apply.
    if (!simplified_) {
        const bool worthwhile = allowSimplification && triangles.size() >= FEWEST_INDICES_TO_SIMPLIFY;
        simplified_ = worthwhile ? Simplify(*this) : std::vector<Simplified>();
    }
    return *simplified_;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::ZERO);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Each face counts equally, whatever its area: a vertex shared by faces along x and y ends
        // near (0.71, 0.71, 0). at() throws on a bad index before the unchecked write below.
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
    simplified_.reset();
}

// Enough when only vertices have changed: the triangles' revision and the simplified levels stay
// as they were.
void Mesh::ApplyVertices() {
    ++revision_;
    bounds_.reset();
}
