/*
 * Tests how a road profile is joined from named pieces, how karts meet its walls and ground, and
 * how profiles are swept along the spline into meshes. Pieces and Contact are other names for the
 * plain oval fixture, while Lofting adds a small road profile and a running texture coordinate
 * that successive lofts share. Many expected numbers come from the first straight, which runs
 * along z with x to the right, so x there is the offset from the centre.
 */
#include "OnOval.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "track/contact/TrackCollider.h"
#include "track/contact/TrackMaterial.h"
#include "track/meshes/TrackMesh.h"

namespace {

using Anchor = TrackCrossSection::Anchor;
using Contact = OnOval;
using Pieces = OnOval;

/// Across the oval's straight: sand to 9 m, grass to 7.5 m, a kerb to 7 m, and asphalt; the walls are at 10 m.
TrackModelInfo TwoToneVerges() {
    TrackModelInfo pieces;
    pieces.trackName = "Plain";
    pieces.leftRunoffName = pieces.rightRunoffName = "Two Tone";
    pieces.rightWallName = "Tyre Wall";
    return pieces;
}

std::vector<float> Across(const std::vector<TrackCrossSection::Vert>& verts, const TrackSpline::Transform& frame) {
    std::vector<float> offsets;
    for (const auto& vert : verts) offsets.push_back(TrackCrossSection::GetVertWorldPos(vert, frame).x);
    return offsets;
}

class Lofting : public OnOval {
protected:
    std::shared_ptr<Mesh> Loft(std::vector<TrackCrossSection::Vert> verts, TrackMesh::Loft loft) {
        // The end of the range is exclusive, hence the count, which must be read before the next
        // line moves the verts away.
        loft.lastVert = static_cast<int>(verts.size());
        const TrackExtrusion piece{std::make_shared<TrackCrossSection>(TrackCrossSection{.verts = std::move(verts)})};
        return TrackMesh::GenerateMeshLofted(centre, piece, loft, runningU);
    }

    // The nines must not reach the mesh: a vert that starts a face gives its texV, and the last
    // one, which starts none, gives its texV1.
    const std::vector<TrackCrossSection::Vert> road{{.anchor = Anchor::LeftKerb},
                                                    {.pos = {0.5f, 0}, .texV = 0.75f, .texV1 = 9},
                                                    {.texV = 9, .texV1 = 1, .anchor = Anchor::RightKerb}};
    float runningU = 0.0f;
};

}  // namespace

// Neighbouring pieces share the vert at their seam, so each offset appears once. With the left
// kerb "None", or a name that matches no kerb, the vert at -7.5 goes and the grass runs on from -9
// to the road's edge at -7.
TEST_F(Pieces, JoinIntoOneProfileWithoutGaps) {
    struct Case {
        std::string leftKerb, rightRunoff;
        std::vector<float> across;
    };
    for (const auto& [leftKerb, rightRunoff, across] :
         {Case{"Red Line", "Two Tone", {-10, -9, -7.5f, -7, 7, 7.5f, 9, 10}},
          {"None", "", {-10, -9, -7, 7, 7.5f}},
          {"No Such Kerb", "Two Tone", {-10, -9, -7, 7, 7.5f, 9, 10}}}) {
        TrackModelInfo pieces = TwoToneVerges();
        pieces.leftKerbName = leftKerb;
        pieces.rightRunoffName = rightRunoff;
        EXPECT_EQ(Across(pieces.GetDefaultCrossSection().verts, centre.Interpolate(0.5f)), across) << leftKerb;
    }
}

// Mirroring reverses the verts, but a face's material sits on the vert that starts it, so it has
// to move to the other end of the face. The sand is the outer face of three verts: once mirrored
// it covers the range 1 to 3, end exclusive, starting at V 0.5 and ending at V 0.
TEST_F(Pieces, MirroringKeepsEachFacesMaterialAndTexture) {
    const TrackExtrusion right = TwoToneVerges().GetAllExtrusionsFromFactory(true).back();
    auto groups = right.crossSection->GetMaterialGroups();
    ASSERT_EQ(groups.size(), 2u);
    auto& [first, last, sand] = groups[0];
    right.CorrectVertIndicesForMirror(first, last);

    EXPECT_EQ(std::pair(first, last), std::pair(1, 3));
    const auto verts = right.Verts();
    EXPECT_EQ(verts[1].material, sand);
    EXPECT_EQ(std::pair(verts[1].texV, verts[2].texV1), std::pair(0.5f, 0.0f));
}

TEST_F(Contact, WallsPushAKartBackAndNameTheirMaterial) {
    track.OverrideModelInfo = TwoToneVerges();
    const auto kart = DummyAt({});
    kart->gameObject().AddComponent<TrackCollider>();
    // The kart is held 0.7 m short of the walls, at 9.3 m. So 9.2 gives no hit, -9.5 is pushed by
    // 0.2 to -9.3, and 11 is pushed by -1.7 to 9.3.
    for (const float x : {9.2f, -9.5f, 11.0f}) {
        kart->MoveTo({x, 0, 50});
        engine.RunFrames(1);
    }
    ASSERT_EQ(kart->hits.size(), 2u);
    EXPECT_TRUE(Near(kart->hits[0].correction, {0.2f, 0, 0}));
    EXPECT_EQ(kart->hits[0].material, track.OverrideModelInfo->GetLeftWallMaterial());
    EXPECT_TRUE(Near(kart->hits[1].correction, {-1.7f, 0, 0})) << "from beyond the wall";
    EXPECT_EQ(kart->hits[1].material, track.OverrideModelInfo->GetRightWallMaterial());
    EXPECT_NE(kart->hits[0].material, kart->hits[1].material);
}

// A negative margin moves the planes outwards: the limit is 7 + 3 - 0.5 = 9.5, so 9.4 passes and
// 9.6 is pushed back by 0.1. A margin of 100 carries both planes across the road, so a point in
// the middle breaks both; the left one answers, with -7 + 100 + 0.5 = 93.5.
TEST_F(Contact, KerbPlanesMoveWithTheirMargin) {
    const TrackSpline::Transform marker = centre.Interpolate(0.5f);
    EXPECT_FALSE(TrackCollider::TestAgainstKerbPlanes(marker, {9.4f, 0, 50}, 0.5f, -3.0f));
    EXPECT_TRUE(
        Near(TrackCollider::TestAgainstKerbPlanes(marker, {9.6f, 0, 50}, 0.5f, -3.0f)->correction, {-0.1f, 0, 0}));
    EXPECT_TRUE(
        Near(TrackCollider::TestAgainstKerbPlanes(marker, {0, 0, 50}, 0.5f, 100.0f)->correction, {93.5f, 0, 0}));
}

TEST_F(Contact, TheGroundBlendsWhatIsUnderEachSide) {
    track.OverrideModelInfo = TwoToneVerges();
    const auto kart = DummyAt({0, 0, 50});
    const auto collider = kart->gameObject().AddComponent<TrackCollider>();

    // Each call returns the contact and also leaves the plane and surface in the collider, so a
    // check on the collider speaks for the latest call.
    EXPECT_EQ(collider->GenerateGroundPlaneForVehicle({0, 3, 50}).trackSurface, TrackSurface{});
    EXPECT_NEAR(collider->groundPlane.GetDistanceToPoint({0, 3, 50}), 3.0f, 1e-4f);

    // At 9 m the kart straddles the seam between grass and sand. The sand on the right has a drag
    // of 5, which the blend with the left side brings down to 4.
    const auto astride = collider->GenerateGroundPlaneForVehicle({9, 0, 50});
    EXPECT_EQ(astride.materialRight->surface.dragMultiplier, 5.0f);
    EXPECT_EQ(collider->trackSurface, (TrackSurface{.dragMultiplier = 4, .bumpiness = 0.05f}));
    EXPECT_LT(astride.plane.normal.x, 0.0f) << "only the sandy side is lifted";

    EXPECT_TRUE(Near(collider->GenerateGroundPlaneForVehicle({20, 0, 50}).plane.normal, Vector3::UP)) << "off the end";
}

TEST_F(Lofting, SweepsRowsThatFaceUpAndCarryTheTextureOn) {
    // Eleven rows leave ten gaps, each with two faces of two triangles: 10 * 4 * 3 = 120 indices.
    // The middle vert has no anchor, so its 0.5 is a share of the 7 m to the kerb, giving 3.5.
    const auto mesh = Loft(road, {.startT = 0, .endT = 1, .texUScale = 2});
    EXPECT_EQ(mesh->vertices.size(), 11u * 3);
    EXPECT_EQ(mesh->triangles.size(), 10u * 4 * 3);
    EXPECT_TRUE(Near(mesh->vertices[1], {3.5f, 0, 0})) << "a fraction of the way to the kerb";
    EXPECT_EQ(std::pair(mesh->uv[1].y, mesh->uv[2].y), std::pair(0.75f, 1.0f));
    EXPECT_NEAR(mesh->uv.back().x, 20.0f, 0.001f);

    // An equally long span gives a twelfth row here, and the normals of that thin extra strip must
    // still point up. U starts at 10 instead of 0 because runningU was carried over.
    const auto withSliver = Loft(road, {.startT = 4, .endT = 5});
    EXPECT_EQ(withSliver->vertices.size(), 12u * 3);
    EXPECT_NEAR(withSliver->uv.front().x, 10.0f, 0.001f);
    for (const Vector3 normal : withSliver->normals) ASSERT_TRUE(Near(normal, Vector3::UP));

    const LogCapture log;
    EXPECT_FALSE(Loft(road, {.startT = 1, .endT = 1}));
    EXPECT_TRUE(log.Contains("Segment width is zero!"));
}

TEST_F(Lofting, TheRubberSlidesWithTheRacingLine) {
    for (const auto& [offset, shift] : {std::pair{5.0f, -0.11f}, {-10.0f, 0.15f}}) {
        TrackSpline line = centre;
        for (auto& node : line.nodes) node.pos.x += offset;
        const auto mesh = Loft(road, {.startT = 1, .endT = 1.5f, .racingLine = &line});
        EXPECT_NEAR(mesh->uv2[3].y, 0.25f + shift, 0.001f);
        EXPECT_NEAR(mesh->uv2[5].y, 0.75f + shift, 0.001f);
    }
}

TEST_F(Lofting, AFaceWithoutTextureAreaGetsNoNaNTangents) {
    // The left face has no height in the texture, and must not spoil the vertices that it shares with the right one.
    const auto mesh =
        Loft({{.anchor = Anchor::LeftKerb}, {}, {.texV1 = 1, .anchor = Anchor::RightKerb}}, {.startT = 0, .endT = 1});
    for (std::size_t i = 0; i < mesh->tangents.size(); ++i) {
        const auto& [x, y, z, w] = mesh->tangents[i];
        ASSERT_TRUE((Vector3{x, y, z}.IsFinite())) << i;
        // The first vert of each row touches only the flat face, so being finite is enough; the
        // other two border the right face, which has a real tangent to give them.
        if (i % 3 > 0) {
            ASSERT_NEAR((Vector3{x, y, z}.Magnitude()), 1.0f, 1e-4f) << i;
        }
    }
}

TEST_F(Lofting, APieceMayHaveAnyNumberOfMaterials) {
    track.modelInfo.trackName = "Rainbow";
    track.GetComponent<TrackMesh>()->OnGenerateMesh(nullptr);
    const auto lastLane = track.transform().Find("TrackModel/TrackSegment_1/Rainbow_32-34");
    EXPECT_NEAR(lastLane->gameObject().GetComponent<MeshRenderer>()->mesh->uv.front().x, 10.0f, 0.001f);
}

TEST_F(Lofting, TheRoadAndItsSkirtsCloseAtTheStartLine) {
    track.OverrideModelInfo = TwoToneVerges();
    track.GetComponent<TrackMesh>()->OnGenerateMesh(nullptr);
    const auto skirt = track.GetComponent<TrackEdgeSkirt>();
    skirt->OnGenerateMesh(nullptr);

    // Segment 9 is the last of the lap, so its final row must land on the start line: the road's
    // right edge at 7 m, and the skirts at the walls, -10 and 10.
    const auto lastRoad = track.transform().Find("TrackModel/TrackSegment_9/Plain_0-2");
    const Mesh& mesh = *lastRoad->gameObject().GetComponent<MeshRenderer>()->mesh;
    EXPECT_TRUE(Near(lastRoad->TransformPoint(mesh.vertices.back()), {7, 0, 0}));
    EXPECT_TRUE(Near(skirt->outerEdges[9].verts.back().pos, {-10, 0, 0}));
    EXPECT_TRUE(Near(skirt->innerEdges[9].verts.back().pos, {10, 0, 0}));

    for (const char* side : {"OuterEdge", "InnerEdge"}) {
        const auto strip = track.transform().Find("EdgeModel/TrackEdgeSkirt_0")->Find(side);
        const Mesh& skirtMesh = *strip->gameObject().GetComponent<MeshRenderer>()->mesh;
        EXPECT_EQ(skirtMesh.bounds().min.y, -0.5f);
        EXPECT_GT(skirtMesh.normals[0].y, 0.0f);
        // The product is positive when the normal points to the side on which the vertex lies, so
        // one check serves both strips.
        EXPECT_GT(skirtMesh.normals[0].x * strip->TransformPoint(skirtMesh.vertices[0]).x, 0.0f) << "faces outwards";
    }
}
