/*
 * Closes the gap between road and ground with a strip of triangles along either side of a segment.
 * `TrackMesh` has to fill the edge lists through the two getters first; `OnGenerateMesh` then
 * derives `minY` from them and walks the segments. A terrain is fitted before the strips, since
 * they ask it for their heights, while the flat disc is laid afterwards at `minY`.
 */
#include "track/meshes/TrackEdgeSkirt.h"

#include <algorithm>

#include "track/environment/Environment.h"
#include "track/meshes/TrackMesh.h"
#include "track/util/GeneratedObjects.h"

namespace Brumblo::RaceTrack {
namespace {

// Metres.
constexpr float ABOVE_ANY_ROAD = 999.0f;
constexpr float DROP_BELOW_EDGE = 0.5f;
constexpr float SKIRT_WIDTH = 1.0f;

// The reference points into the vector, so a later call that grows the same list invalidates it.
// Without `clear`, a rebuild would append its rows to the old ones.
TrackEdgeSkirt::TrackEdge& EdgeOf(std::vector<TrackEdgeSkirt::TrackEdge>& edges, int index, bool clear) {
    if (index >= std::ssize(edges)) edges.resize(index + 1);
    if (clear) edges[index].verts.clear();
    return edges[index];
}

}  // namespace

TrackEdgeSkirt::TrackEdge& TrackEdgeSkirt::GetOuterEdgeData(int segmentIndex, bool clear) {
    return EdgeOf(outerEdges, segmentIndex, clear);
}

TrackEdgeSkirt::TrackEdge& TrackEdgeSkirt::GetInnerEdgeData(int segmentIndex, bool clear) {
    return EdgeOf(innerEdges, segmentIndex, clear);
}

// A lowest edge at 2.0 gives 1.5. With no vertices recorded the starting height stands, and `minY`
// becomes 998.5.
void TrackEdgeSkirt::UpdateMinY() {
    float lowest = ABOVE_ANY_ROAD;
    for (const auto* edges : {&outerEdges, &innerEdges}) {
        for (const TrackEdge& edge : *edges) {
            for (const TrackEdge::Vert& vert : edge.verts) lowest = std::min(lowest, vert.pos.y);
        }
    }
    minY = lowest - DROP_BELOW_EDGE;
}

void TrackEdgeSkirt::OnGenerateMesh(const ::Environment* environment) {
    const ITrackInfieldHeight* ground = environment;
    UpdateMinY();
    Transform& model = GeneratedObjects::ReplaceChild(transform(), edgeModelObjectName);
    if (ground && ground->UseHeightMap()) ground->GenerateHeightfieldMesh();
    for (int index = 0; index < std::ssize(outerEdges); ++index) BuildSkirts(model, index, ground);
    if (ground && !ground->UseHeightMap()) ground->GenerateInfieldMesh(minY);
}

void TrackEdgeSkirt::BuildSkirts(Transform& model, int segmentIndex, const ITrackInfieldHeight* ground) {
    const TrackEdge& outer = outerEdges[segmentIndex];
    // The first outer vertex is the origin of both strips, so a segment without one gets no inner
    // strip either.
    if (outer.verts.empty()) return;

    const Vector3 origin = outer.verts.front().pos;
    GameObject& segment =
        GeneratedObjects::CreateStatic("TrackEdgeSkirt_" + std::to_string(segmentIndex), &model, origin);
    const auto build = [&](const char* name, const TrackEdge& edge, Side side) {
        GeneratedObjects::Show(GeneratedObjects::CreateStatic(name, &segment.transform(), origin),
                               GenerateMeshLofted(edge, origin, ground, side),
                               ground ? ground->InfieldMaterial() : nullptr);
    };
    build("OuterEdge", outer, Side::Outer);
    // This may grow `innerEdges`, but `outer` refers into the other list and stays valid.
    build("InnerEdge", GetInnerEdgeData(segmentIndex, false), Side::Inner);
}

std::shared_ptr<Mesh> TrackEdgeSkirt::GenerateMeshLofted(const TrackEdge& edge, Vector3 parentPos,
                                                         const ITrackInfieldHeight* ground, Side side) const {
    auto mesh = std::make_shared<Mesh>();
    for (const TrackEdge::Vert& vert : edge.verts) {
        const Vector3 beyond = vert.pos + vert.right * SKIRT_WIDTH;
        const Vector3 foot = ground ? ground->GetInfieldHeightAtWorldPos(beyond) : beyond.WithY(minY);
        const int left = static_cast<int>(mesh->vertices.size());
        // Both sides list their pair from left to right, so one winding order serves for either.
        for (const Vector3 point : side == Side::Outer ? std::array{foot, vert.pos} : std::array{vert.pos, foot}) {
            mesh->vertices.push_back(point - parentPos);
            mesh->uv.push_back(ground ? ground->GetInfieldUVAtWorldPos(point) : Vector2{});
        }
        // Joins this pair to the one before. On the second row `left` is 2, which gives the
        // triangles 1, 0, 3 and 3, 0, 2.
        if (left > 0)
            mesh->triangles.insert(mesh->triangles.end(), {left - 1, left - 2, left + 1, left + 1, left - 2, left});
    }
    mesh->RecalculateNormals();
    TrackMesh::CalculateMeshTangents(*mesh);
    return mesh;
}

}  // namespace Brumblo::RaceTrack
