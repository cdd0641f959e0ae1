#include "track/meshes/TrackMesh.h"

#include <algorithm>
#include <span>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "track/RaceTrack.h"
#include "track/contact/TrackMaterial.h"
#include "track/util/GeneratedObjects.h"

namespace Brumblo::RaceTrack {
namespace {

using Vert = TrackCrossSection::Vert;

constexpr float FINEST_STEP = 0.01f;
constexpr float SLIVER = 0.0001f;  ///< of t
constexpr float U_PER_METRE = 0.1f;
constexpr float LINE_U_SCALE = 0.5f;
constexpr float LINE_V_INSET = 0.25f;  ///< the road shows the middle half of the line's texture
constexpr float LINE_V_PER_METRE = -0.022f;
constexpr float LINE_V_LIMIT = 0.15f;

std::vector<float> RowTimes(const TrackMesh::Loft& loft) {
    std::vector<float> times{loft.startT};
    while (times.back() < loft.endT) times.push_back(std::min(times.back() + loft.step, loft.endT));
    return times;
}

Vector3 PlaceInMesh(const Vert& vert, const TrackSpline::Transform& frame) {
    float across = vert.pos.x;
    if (vert.anchor == TrackCrossSection::Anchor::Centre) across *= across < 0.0f ? frame.leftKerb : frame.rightKerb;
    return frame.pos + frame.right * (TrackCrossSection::AnchorOffset(vert.anchor, frame) + across) +
           frame.up * vert.pos.y;
}

/// Follows the racing line from row to row.
class LineFollower {
public:
    explicit LineFollower(const TrackSpline& line) : line(line) {}

    /// How far the line's texture slides across the road at a frame.
    float ShiftAt(const TrackSpline::Transform& frame) {
        // The line's own start lies a little past the start line, so the search must be free to run across it.
        const Vector3 nearest = line.GetNearestPointOnSpline(frame.pos, t, step, 0.0f, HUGE_VALF);
        return Math::Clamp(Dot(nearest - frame.pos, frame.right) * LINE_V_PER_METRE, -LINE_V_LIMIT, LINE_V_LIMIT);
    }

private:
    const TrackSpline& line;
    float t = -1.0f;
    float step = -1.0f;
};

/// A strip on the edge of the ground lends the skirt below it its outermost vertex, facing out.
void RecordEdge(const TrackMesh::Loft& loft, const std::vector<Vert>& verts, const TrackSpline::Transform& frame) {
    if (loft.outerEdge) {
        loft.outerEdge->verts.push_back({PlaceInMesh(verts[loft.firstVert], frame), -frame.right});
    } else if (loft.innerEdge) {
        loft.innerEdge->verts.push_back({PlaceInMesh(verts[loft.lastVert - 1], frame), frame.right});
    }
}

/// The material's coordinates run along the road with `runningU`. A road that shows the racing line has a second set,
/// slid across by `lineShift`.
void AddRowUVs(Mesh& mesh, const std::vector<Vert>& verts, const TrackMesh::Loft& loft, float runningU,
               std::optional<float> lineShift) {
    for (int index = loft.firstVert; index < loft.lastVert; ++index) {
        const float v = index == loft.lastVert - 1 ? verts[index].texV1 : verts[index].texV;
        mesh.uv.push_back({runningU * loft.texUScale, v});
        if (lineShift) {
            mesh.uv2.push_back({runningU * LINE_U_SCALE, v + (v < 0.5f ? LINE_V_INSET : -LINE_V_INSET) + *lineShift});
        }
    }
}

void StitchRow(Mesh& mesh, int row, int columns) {
    for (int column = columns - 1; column > 0; --column) {
        const int current = row * columns + column, previous = current - columns;
        mesh.triangles.insert(mesh.triangles.end(),
                              {previous, previous - 1, current, current, previous - 1, current - 1});
    }
}

/// The group's vertices on a frame, from the mesh's origin.
std::vector<Vector3> RowOn(const std::vector<Vert>& verts, const TrackMesh::Loft& loft,
                           const TrackSpline::Transform& frame) {
    std::vector<Vector3> row;
    for (int index = loft.firstVert; index < loft.lastVert; ++index)
        row.push_back(PlaceInMesh(verts[index], frame) - loft.parentPos);
    return row;
}

/// The normals that a row has with `previous` and `next` on either side of it.
std::vector<Vector3> NormalsBetween(std::span<const Vector3> previous, std::span<const Vector3> row,
                                    std::span<const Vector3> next) {
    const int columns = static_cast<int>(row.size());
    Mesh strip;
    for (const auto part : {previous, row, next}) strip.vertices.insert(strip.vertices.end(), part.begin(), part.end());
    StitchRow(strip, 1, columns);
    StitchRow(strip, 2, columns);
    strip.RecalculateNormals();
    return {strip.normals.begin() + columns, strip.normals.begin() + 2 * columns};
}

/// `before` and `after` are the rows that the neighbouring segments have next to this one's ends.
void StitchAndShade(Mesh& mesh, const std::vector<float>& times, int columns, const std::vector<Vector3>& before,
                    const std::vector<Vector3>& after) {
    const int lastRow = static_cast<int>(times.size()) - 1;
    // Rounding can leave the last row a hair after the one before, and such triangles face no way in particular.
    const bool endsInSliver = lastRow > 1 && times[lastRow] - times[lastRow - 1] < SLIVER;
    for (int row = 1; row <= lastRow - (endsInSliver ? 1 : 0); ++row) StitchRow(mesh, row, columns);
    mesh.RecalculateNormals();
    if (endsInSliver) StitchRow(mesh, lastRow, columns);

    // An end row lit by its own mesh alone leans towards one face of every corner in the profile, and the row that
    // meets it across the join towards the other, which shows as a crease in the walls at every node. So the end rows
    // are lit as the road runs on into the neighbours.
    if (lastRow > 0) {
        const auto row = [&](int index) {
            return std::span<const Vector3>(mesh.vertices).subspan(index * columns, columns);
        };
        const auto setNormals = [&](int index, const std::vector<Vector3>& normals) {
            std::ranges::copy(normals, mesh.normals.begin() + index * columns);
        };
        setNormals(0, NormalsBetween(before, row(0), row(1)));
        const std::vector<Vector3> last = NormalsBetween(row(lastRow - (endsInSliver ? 2 : 1)), row(lastRow), after);
        setNormals(lastRow, last);
        if (endsInSliver) setNormals(lastRow - 1, last);
    }
    mesh.ApplyVertices();
    TrackMesh::CalculateMeshTangents(mesh);
}

}  // namespace

void TrackMesh::Declare(Fields& fields) {
    fields.Add("polyStep", polyStep);
    if (polyStep < FINEST_STEP) fields.Fail(fmt::format("has a polyStep below {}", FINEST_STEP));
}

void TrackMesh::OnGenerateMesh(const ::Environment*) {
    const auto track = GetComponent<RaceTrack>();
    if (RaceTrack::IsNullOrEmpty(track)) return;
    if (!GetComponent<TrackEdgeSkirt>()) gameObject().AddComponent<TrackEdgeSkirt>();

    Transform& model = GeneratedObjects::ReplaceChild(transform(), trackModelObjectName);
    std::vector<Strip> strips = StripsOf(track->GetDefaultModelInfo().GetAllExtrusionsFromFactory(false));
    for (int index = 0; index <= track->centreSpline.Length(); ++index) BuildSegment(*track, model, index, strips);
}

std::vector<TrackMesh::Strip> TrackMesh::StripsOf(const std::vector<TrackExtrusion>& extrusions) {
    std::vector<Strip> strips;
    const int lastCollidable = TrackModelInfo::GetLastCollidableExtrusionIndex(extrusions);
    for (int index = 0; index < std::ssize(extrusions); ++index) {
        const TrackExtrusion& extrusion = extrusions[index];
        auto groups = extrusion.crossSection->GetMaterialGroups();
        for (auto& group : groups) {
            Strip strip{
                .name = fmt::format("{}_{}-{}", extrusion.crossSection->assetName, group.firstVert, group.lastVert),
                .extrusion = extrusion};
            extrusion.CorrectVertIndicesForMirror(group.firstVert, group.lastVert);
            strip.group = group;
            // The edges are where the ground ends, which on a mirrored piece is in the group that was drawn first.
            strip.isOuterEdge = index == 0 && group.firstVert == 0;
            strip.isInnerEdge = !strip.isOuterEdge && index == lastCollidable &&
                                group.lastVert == std::ssize(extrusion.crossSection->verts);
            strips.push_back(std::move(strip));
        }
    }
    return strips;
}

void TrackMesh::BuildSegment(const RaceTrack& track, Transform& model, int index, std::vector<Strip>& strips) const {
    const TrackSpline& centre = track.centreSpline;
    const auto skirt = GetComponent<TrackEdgeSkirt>();
    const auto startT = static_cast<float>(index);
    const Vector3 middle = centre.InterpolatePos(startT + 0.5f);
    GameObject& segment = GeneratedObjects::CreateStatic(fmt::format("TrackSegment_{}", index), &model, middle);

    for (Strip& strip : strips) {
        const TrackMaterial& material = *strip.group.material;
        const Loft loft{.startT = startT,
                        .endT = std::min(startT + 1.0f, centre.MaxT()),
                        .step = polyStep,
                        .firstVert = strip.group.firstVert,
                        .lastVert = strip.group.lastVert,
                        .parentPos = middle,
                        .texUScale = material.texUScale,
                        .outerEdge = strip.isOuterEdge ? &skirt->GetOuterEdgeData(index, true) : nullptr,
                        .innerEdge = strip.isInnerEdge ? &skirt->GetInnerEdgeData(index, true) : nullptr,
                        .racingLine = material.showRacingLine ? &track.RacingLine : nullptr};
        MeshRenderer& renderer = GeneratedObjects::Show(
            GeneratedObjects::CreateStatic(strip.name, &segment.transform(), middle),
            GenerateMeshLofted(centre, strip.extrusion, loft, strip.runningU), material.material);
        renderer.castShadows = strip.extrusion.crossSection->castShadows;
        renderer.receiveShadows = strip.extrusion.crossSection->receiveShadows;
    }
}

std::shared_ptr<Mesh> TrackMesh::GenerateMeshLofted(const TrackSpline& spline, const TrackExtrusion& extrusion,
                                                    const Loft& loft, float& runningU) {
    if (loft.startT >= loft.endT) {
        Log::Warning("Segment width is zero!");
        return nullptr;
    }
    const std::vector<Vert> verts = extrusion.Verts();
    const std::vector<float> times = RowTimes(loft);
    const int columns = loft.lastVert - loft.firstVert;
    std::optional<LineFollower> follower;
    if (loft.racingLine && !loft.racingLine->nodes.empty()) follower.emplace(*loft.racingLine);

    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(times.size() * columns);
    mesh->uv.reserve(times.size() * columns);
    mesh->triangles.reserve(times.size() * (columns - 1) * 6);
    std::optional<Vector3> previousMiddle;
    for (const float t : times) {
        // MaxT falls just short of the start line, which would leave a crack there.
        const TrackSpline::Transform frame = spline.Interpolate(t == spline.MaxT() ? 0.0f : t);
        RecordEdge(loft, verts, frame);

        const Vector3 middle = PlaceInMesh(verts[(loft.firstVert + loft.lastVert) / 2], frame);
        runningU += U_PER_METRE * Distance(middle, previousMiddle.value_or(middle));
        previousMiddle = middle;

        const std::vector<Vector3> row = RowOn(verts, loft, frame);
        mesh->vertices.insert(mesh->vertices.end(), row.begin(), row.end());
        AddRowUVs(*mesh, verts, loft, runningU, follower ? std::optional(follower->ShiftAt(frame)) : std::nullopt);
    }
    StitchAndShade(*mesh, times, columns, RowOn(verts, loft, spline.Interpolate(loft.startT - loft.step)),
                   RowOn(verts, loft, spline.Interpolate(loft.endT + loft.step)));
    return mesh;
}

// Each corner gathers the directions in which u and v grow across its triangles. The tangent is the u direction made
// square to the normal, and its w says whether v runs the other way, as it does on a mirrored texture.
void TrackMesh::CalculateMeshTangents(Mesh& mesh) {
    std::vector<Vector3> alongU(mesh.vertices.size()), alongV(mesh.vertices.size());
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        const Vector3 toB = mesh.vertices[b] - mesh.vertices[a], toC = mesh.vertices[c] - mesh.vertices[a];
        const Vector2 uvB = mesh.uv[b] - mesh.uv[a], uvC = mesh.uv[c] - mesh.uv[a];
        const float scale = 1.0f / (uvB.x * uvC.y - uvC.x * uvB.y);
        if (!std::isfinite(scale)) continue;
        for (const int corner : {a, b, c}) {
            alongU[corner] += (toB * uvC.y - toC * uvB.y) * scale;
            alongV[corner] += (toC * uvB.x - toB * uvC.x) * scale;
        }
    }
    mesh.tangents.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 normal = mesh.normals[i];
        const Vector3 tangent = (alongU[i] - normal * Dot(normal, alongU[i])).Normalized();
        mesh.tangents[i] = {tangent.x, tangent.y, tangent.z, Math::Sign(Dot(Cross(normal, tangent), alongV[i]))};
    }
}

}  // namespace Brumblo::RaceTrack
