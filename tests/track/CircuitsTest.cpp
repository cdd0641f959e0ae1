/*
 * Builds each circuit listed under "Tracks", once forwards and once reversed, and measures the
 * scene that comes out: road meshes, terrain as drawn, and the items along the track. One
 * parameterised test sets up the race, hands the live RaceTrack to the free check functions and
 * clears the world before the next circuit. DrawnTerrain gathers the triangles of the current
 * scene, so it has to be made after the setup, and the ground checks share it. The remaining tests
 * go the other way: they give CircuitCheck or the loader a circuit with a known fault and expect
 * the message to name it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>

#include "OnOval.h"
#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/math/Plane.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/World.h"
#include "race/RaceManager.h"
#include "track/CircuitCheck.h"
#include "track/environment/Environment.h"
#include "track/environment/Heightfield.h"
#include "track/items/TrackItem.h"
#include "track/items/TrackItemManager.h"
#include "track/meshes/TrackEdgeSkirt.h"
#include "track/pieces/TrackExtrusion.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// The triangles of the terrain as they are drawn, which differ from its height map.
class DrawnTerrain {
public:
    // Takes a snapshot of the patches below the object named "terrain". The result of Find is used
    // at once, so the scene must already hold a terrain, and changes made to it later do not show
    // here.
    DrawnTerrain() {
        for (const auto& patch : GameObject::Find("terrain")->GetComponentsInChildren<MeshRenderer>()) {
            const Mesh& mesh = *patch->mesh;
            // Mesh vertices are local to their patch. Turning them into world space lets triangles
            // of different patches be searched together.
            const auto corner = [&](std::size_t i) {
                return patch->transform().TransformPoint(mesh.vertices[mesh.triangles[i]]);
            };
            for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
                const Triangle triangle{corner(i), corner(i + 1), corner(i + 2)};
                rows[RowOf((triangle[0].z + triangle[1].z + triangle[2].z) / 3.0f)].push_back(triangle);
            }
        }
    }

    /// Nothing over a hole.
    [[nodiscard]] std::optional<float> HeightAt(Vector3 point) {
        // Looking up a row that has no triangles adds an empty one, which is why this method is
        // not const and the checks take the terrain by plain reference.
        for (const auto& [a, b, c] : rows[RowOf(point.z)]) {
            const auto inside = [point](Vector3 from, Vector3 to) {
                // The y of this cross product depends on x and z alone, so the point's own height
                // has no effect. The slack keeps a point on a shared edge from falling between two
                // triangles: 5 mm outside an edge 1 m long gives -0.005, which still counts as
                // inside. Triangles must be wound so that their normal points up.
                return Cross(to - from, point - from).y >= -0.01f;
            };
            if (!inside(a, b) || !inside(b, c) || !inside(c, a)) continue;
            // The line starts at y = 0 and runs straight up, so the distance along it to the
            // triangle's plane is the height itself.
            return Plane(Cross(b - a, c - a), a).Intersect({point.WithY(0.0f), Vector3::UP});
        }
        return std::nullopt;
    }

private:
    using Triangle = std::array<Vector3, 3>;

    /// Triangles are filed in rows across the terrain, so that a point is looked for among a few.
    static int RowOf(float z) {
        // Adding half the terrain's size puts its edge at row 0, so a point 12 m in from that edge
        // lands in row 2 (12 / 5 = 2.4). Rounding down rather than towards zero keeps points just
        // outside the edge in row -1, apart from row 0.
        constexpr float ROW_DEPTH = 5.0f;  // metres
        return Math::FloorToInt((z + Heightfield::terrainSize / 2) / ROW_DEPTH);
    }

    // A map copes with negative rows and with rows that hold nothing.
    std::map<int, std::vector<Triangle>> rows;
};

// Steps along the road by 0.05 of t and probes the ground at both walls. A failed ASSERT leaves
// this function alone, so a bad circuit reports its first bad spot and the caller carries on with
// its other checks.
void ExpectGroundMeetsRoad(const RaceTrack& track, DrawnTerrain& terrain) {
    for (float t = 0.0f; t < track.centreSpline.MaxT(); t += 0.05f) {
        const TrackSpline::Transform frame = track.centreSpline.Interpolate(t);
        // Walls are signed offsets along frame.right, and the sign turns "inwards" and "outwards"
        // the right way on both sides. For walls at -5 and 5 the verge is taken at -4.7 and 4.7,
        // and the search for holes at -6 and 6.
        for (const float wall : {frame.LeftWall(), frame.RightWall()}) {
            const Vector3 verge = frame.pos + frame.right * (wall - 0.3f * Math::Sign(wall));
            ASSERT_TRUE(terrain.HeightAt(frame.pos + frame.right * (wall + Math::Sign(wall)))) << "a hole at t = " << t;
            // No ground at all under the verge passes, as -99 lies below it. A hole is a failure
            // just outside the wall, which the line before has settled.
            ASSERT_LT(terrain.HeightAt(verge).value_or(-99.0f), verge.y + 0.15f)
                << "ground over the verge at t = " << t;
        }
    }
}

void ExpectSceneryStandsOnGround(const RaceTrack& track, DrawnTerrain& terrain) {
    // Metres that the foot may be above or below the ground.
    constexpr float ROOTS = 1.0f;
    for (const auto& item : track.gameObject().GetComponentsInChildren<TrackItem>()) {
        // Items that cut no terrain, or have no renderer on their own object, are not held to the
        // ground.
        if (item->terrainCutRadius <= 0.0f || !item->GetComponent<MeshRenderer>()) continue;
        const Vector3 foot = item->transform().position();
        // Here the -99 works the other way round: an item over a hole is far from the ground and
        // fails.
        EXPECT_NEAR(foot.y, terrain.HeightAt(foot).value_or(-99.0f), ROOTS)
            << item->gameObject().name << " at t = " << item->itemInfo->SplineTime();
    }
}

/// Their sails would stand out of the sand with the hull buried beneath.
void ExpectBoatsAfloat(const RaceTrack& track, DrawnTerrain& terrain) {
    // The boat's own position is taken as its waterline, so one placed at y = -3 needs the ground
    // below -3.5. A hole under it counts as deep enough.
    constexpr float KEEL = 0.5f;  // metres below the waterline
    for (const auto& item : track.gameObject().GetComponentsInChildren<TrackItem>()) {
        if (!item->itemInfo->templateName.starts_with("Scenery/Coast/Boat")) continue;
        const Vector3 waterline = item->transform().position();
        EXPECT_LT(terrain.HeightAt(waterline).value_or(-99.0f), waterline.y - KEEL)
            << item->gameObject().name << " aground at t = " << item->itemInfo->SplineTime();
    }
}

/// A sea stack that the sea does not reach stands sunk in the sand to its cap.
void ExpectSeaStacksWashedBySea(const RaceTrack& track, DrawnTerrain& terrain) {
    // The ground is probed in the middle and this far out along both world axes, whichever way the
    // stack is turned. One of the five points below the waterline is enough, so a stack may stand
    // with its other sides on the beach.
    constexpr float FOOT = 4.0f;  // metres from its middle, within its rock
    for (const auto& item : track.gameObject().GetComponentsInChildren<TrackItem>()) {
        if (item->itemInfo->templateName != "Scenery/Coast/SeaStack") continue;
        const Vector3 waterline = item->transform().position();
        float lowest = terrain.HeightAt(waterline).value_or(-99.0f);
        for (const Vector3 side : {Vector3::RIGHT, -Vector3::RIGHT, Vector3::FORWARD, -Vector3::FORWARD})
            lowest = std::min(lowest, terrain.HeightAt(waterline + side * FOOT).value_or(-99.0f));
        EXPECT_LT(lowest, waterline.y) << item->gameObject().name
                                       << " on dry land at t = " << item->itemInfo->SplineTime();
    }
}

/// The start's stands and garages are too long for the ground that they claim, so a bus could be parked into one.
void ExpectBusesParkClearOfBuildings(const RaceTrack& track) {
    constexpr float CONTACT = 0.1f;  // metres
    const auto items = track.gameObject().GetComponentsInChildren<TrackItem>();
    for (const auto& building : items) {
        const std::string& name = building->itemInfo->templateName;
        if (!name.starts_with("Scenery/Trackside/Stand") && name != "Scenery/Trackside/Garages") continue;
        // These bounds are in the building's own space. Taking each vertex of the bus from its
        // space to the world and on into the building's keeps the box in line with the walls
        // however either of them is turned.
        const Bounds walls = building->GetComponent<MeshRenderer>()->mesh->bounds();
        for (const auto& bus : items) {
            if (bus->itemInfo->templateName != "Scenery/City/Bus") continue;
            const Mesh& body = *bus->GetComponent<MeshRenderer>()->mesh;
            const bool isInside = std::ranges::any_of(body.vertices, [&](Vector3 vertex) {
                const Vector3 p = building->transform().InverseTransformPoint(bus->transform().TransformPoint(vertex));
                // The sides are drawn in by CONTACT so that a bus may touch a wall: with a wall at
                // x = 4, a vertex at 3.95 passes and one at 3.85 does not. There is no lower limit
                // on y, so a vertex below the floor counts as inside too.
                return p.x > walls.min.x + CONTACT && p.x < walls.max.x - CONTACT && p.z > walls.min.z + CONTACT &&
                       p.z < walls.max.z - CONTACT && p.y < walls.max.y;
            });
            EXPECT_FALSE(isInside) << "a bus at t = " << bus->itemInfo->SplineTime() << " inside " << name
                                   << " at t = " << building->itemInfo->SplineTime();
        }
    }
}

/// Stands and garages are longer than they are deep, and what is planted after them must keep clear of their ends too.
void ExpectNothingGrowsThroughBuildings(const RaceTrack& track) {
    const auto items = track.gameObject().GetComponentsInChildren<TrackItem>();
    for (const auto& building : items) {
        const std::string& name = building->itemInfo->templateName;
        if (!name.starts_with("Scenery/Trackside/Stand") && name != "Scenery/Trackside/Garages") continue;
        const Bounds walls = building->GetComponent<MeshRenderer>()->mesh->bounds();
        for (const auto& other : items) {
            // A building's own position is the origin of its space, which may well lie within its
            // walls.
            if (other == building) continue;
            // Unlike the check on buses, this one tests where an item stands and not its mesh, so
            // a crown that hangs over a roof is no failure.
            const Vector3 foot = building->transform().InverseTransformPoint(other->transform().position());
            const bool isInside = foot.x > walls.min.x && foot.x < walls.max.x && foot.z > walls.min.z &&
                                  foot.z < walls.max.z && foot.y < walls.max.y;
            EXPECT_FALSE(isInside) << other->itemInfo->templateName << " at t = " << other->itemInfo->SplineTime()
                                   << " grows through " << name << " at t = " << building->itemInfo->SplineTime();
        }
    }
}

// Follows the second texture coordinate from segment to segment, which relies on the renderers
// being returned in the order of the road. Meshes without that coordinate are passed over.
void ExpectRubberRunsOnUnbroken(const RaceTrack& track) {
    std::vector<const Mesh*> road;
    for (const auto& renderer :
         track.transform().Find("TrackModel")->gameObject().GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh->uv2.empty()) road.push_back(renderer->mesh.get());
    }
    for (std::size_t segment = 0; segment < road.size(); ++segment) {
        // Adding the size before taking the remainder makes segment 0 look back at the last one,
        // so the join that closes the circuit is checked too, without the unsigned index dropping
        // below zero. If the previous mesh ends at 3.75, this value is 3.0 and the next mesh has
        // to begin at 3.25.
        const float before = road[(segment + road.size() - 1) % road.size()]->uv2.back().y - 0.75f;
        EXPECT_NEAR(road[segment]->uv2.front().y - 0.25f, before, 0.005f) << "at node " << segment;
    }
}

/// Each segment of the road is a mesh of its own, lit by its own triangles; unless its end rows are lit as the rows
/// that they meet, every wall shows a crease at each node.
void ExpectLightingUnbrokenAtJoins(const RaceTrack& track) {
    constexpr float ALIKE = 0.9998f;  // the cosine of about a degree
    const auto model = track.transform().Find("TrackModel");
    const int count = static_cast<int>(track.centreSpline.nodes.size());
    const auto groupsOf = [&](int segment) {
        // The number wraps, so the last segment is compared with TrackSegment_0, where the circuit
        // closes.
        return model->Find(fmt::format("TrackSegment_{}", segment % count))
            ->gameObject()
            .GetComponentsInChildren<MeshRenderer>();
    };
    for (int segment = 0; segment < count; ++segment) {
        // Groups are paired by index, so neighbouring segments must have the same groups in the
        // same order.
        const auto here = groupsOf(segment), next = groupsOf(segment + 1);
        for (std::size_t group = 0; group < here.size(); ++group) {
            const std::string& name = here[group]->gameObject().name;
            const std::string verts = name.substr(name.rfind('_') + 1);
            // The name ends in a range of vertices, and its length is the width of a row. For a
            // name that ends in "_4-9", stoi stops at the dash and reads 4, the text after the
            // dash gives 9, and a row has 5 columns.
            const int columns = std::stoi(verts.substr(verts.find('-') + 1)) - std::stoi(verts);
            const std::vector<Vector3>& ending = here[group]->mesh->normals;
            for (int column = 0; column < columns; ++column) {
                // Vertices are stored row by row: the last row of this mesh is its final run of
                // "columns" normals, and the first row of the next mesh is its opening run. Both
                // are turned into world space before they are compared, as each mesh has its own
                // transform.
                const Vector3 before =
                    here[group]->transform().TransformDirection(ending[ending.size() - columns + column]);
                const Vector3 after = next[group]->transform().TransformDirection(next[group]->mesh->normals[column]);
                ASSERT_GT(Dot(before, after), ALIKE) << name << " where segment " << segment << " ends";
            }
        }
    }
}

// The parameter is the direction of travel, true for reversed.
class EveryCircuit : public testing::TestWithParam<bool> {};

}  // namespace

TEST_P(EveryCircuit, IsSoundAndStandsOnItsGround) {
    TestEngine engine;
    // Opened before the first circuit loads and read after the last, so a warning from any of the
    // circuits fails the test.
    const LogCapture log;
    const std::vector<std::string> paths = Assets::List<Template>("Tracks");
    // Without a lower bound, a content folder that was not found would give an empty list and a
    // test that passes.
    ASSERT_GE(paths.size(), 24u);
    for (const std::string& path : paths) {
        // Adds the circuit's path to failures raised inside the check functions, whose own
        // messages give just a place on the track.
        SCOPED_TRACE(path);
        const auto round = std::make_shared<Round>();
        round->track = Assets::Load<Template>(path);
        // Each circuit is built in the environment that its own template names, so the field has
        // to be there. This and the direction must be set before the scene is built from the
        // round.
        Read(*round->track->FindField("RaceTrack", "defaultEnvironment"), round->environment);
        round->reverseTrackDirection = GetParam();
        RaceManager::SetupRaceScene(round);

        const RaceTrack& track = *RaceTrack::Instance();
        EXPECT_THAT(CircuitCheck::Faults(track, *round->environment), IsEmpty());
        EXPECT_EQ(track.modelInfo.GetAllExtrusionsFromFactory(false).size(), 9u) << "a piece did not load";
        // CentreSplineOf works from the template and not from the built track, and the two must
        // agree on the number of nodes.
        EXPECT_EQ(RaceTrack::CentreSplineOf(*round->track).nodes.size(), track.centreSpline.nodes.size());
        ExpectRubberRunsOnUnbroken(track);
        ExpectLightingUnbrokenAtJoins(track);
        ExpectBusesParkClearOfBuildings(track);
        ExpectNothingGrowsThroughBuildings(track);
        if (round->environment->useHeightMap) {
            // Made anew for each circuit, and just where there is a height map to draw.
            DrawnTerrain terrain;
            ExpectGroundMeetsRoad(track, terrain);
            ExpectSceneryStandsOnGround(track, terrain);
            ExpectBoatsAfloat(track, terrain);
            ExpectSeaStacksWashedBySea(track, terrain);
        } else {
            // On a flat infield the skirt has to reach down to exactly the height of that infield.
            EXPECT_EQ(track.GetComponent<TrackEdgeSkirt>()->minY, round->environment->infieldHeight);
        }
        // The track and the terrain are looked up globally, through Instance and by name, so the
        // old ones must be gone before the next circuit is set up.
        World::Current().DestroyObjects(true);
        engine.RunFrames(1);
    }
    EXPECT_THAT(log.warnings, IsEmpty());
}

// With no prefix, the names of the tests end in "/Forwards" and "/Reversed".
INSTANTIATE_TEST_SUITE_P(, EveryCircuit, testing::Bool(),
                         [](const auto& info) { return info.param ? "Reversed" : "Forwards"; });

// Starts from an oval that passes, then for each case restores it, does one kind of damage and
// looks for the matching words among the faults. Other faults may be reported beside the expected
// one.
TEST_F(OnOval, TheCircuitCheckNamesWhatIsWrong) {
    using Nodes = std::vector<TrackSpline::Node>;
    struct Case {
        const char* fault;
        std::function<void(RaceTrack&, Nodes&)> damage;
    };
    Environment environment;
    environment.backgroundRadius = 300.0f;
    for (auto& node : centre.nodes) node.leftWall = node.rightWall = 2.0f;
    // If the oval had a fault to begin with, a case below could pass for the wrong reason.
    ASSERT_THAT(CircuitCheck::Faults(track, environment), IsEmpty());

    const Nodes sound = centre.nodes;
    // A reference to the manager's own set, so that what a case adds is what the check sees.
    TrackItemManager::TrackItemSet& items = track.GetComponent<TrackItemManager>()->trackItems;
    for (const auto& [fault, damage] : std::vector<Case>{
             {"a circuit needs 4 to 199", [](RaceTrack&, Nodes& nodes) { nodes.resize(3); }},
             {"on top of the next", [](RaceTrack&, Nodes& nodes) { nodes[4].pos = nodes[5].pos; }},
             {"no tangent at nodes[3]", [](RaceTrack&, Nodes& nodes) { nodes[3].inTangent = {}; }},
             {"over 105 m", [](RaceTrack&, Nodes& nodes) { nodes.erase(nodes.begin() + 5); }},
             {"unequal kerbs", [](RaceTrack&, Nodes& nodes) { nodes[5].leftKerb = 10.0f; }},
             {"unequal kerbs at nodes[9]", [](RaceTrack&, Nodes& nodes) { nodes.back().leftKerb = 10.0f; }},
             {"a kerb of 2.5 at nodes[2]", [](RaceTrack&, Nodes& nodes) { nodes[2].rightKerb = 2.5f; }},
             {"would show holes", [](RaceTrack&, Nodes& nodes) { nodes[5].rightWall = 0.5f; }},
             {"of the start line", [](RaceTrack&, Nodes& nodes) { nodes[9].pos.y = 1.0f; }},
             {"no room for a kart",
              [](RaceTrack&, Nodes& nodes) {
                  nodes[9].pos.z = -20.0f;
                  // The inner assignment runs first: nodes[0].inTangent.z becomes -6 and
                  // nodes[9].outTangent.z becomes 6, so the shortened last segment has matching
                  // tangents at its two ends.
                  nodes[9].outTangent.z = -(nodes[0].inTangent.z = -6.0f);
              }},
             {"radius", [](RaceTrack&, Nodes& nodes) { nodes[3].pos.x = 200.0f; }},
             {"overlaps itself", [](RaceTrack&, Nodes& nodes) { nodes[5].pos.x = 12.0f; }},
             {"exactly -5 m",
              [](RaceTrack&, Nodes& nodes) {
                  // The terrain lies 0.15 m under the road, as the environment's tests measure, so
                  // a road at -4.85 puts it at -5.
                  for (auto& node : nodes) node.pos.y = -4.85f;
              }},
             {"stand at the origin", [](RaceTrack& moved, Nodes&) { moved.transform().SetPosition({0, 0, 1}); }},
             {"not well inside a segment", [&items](RaceTrack&, Nodes&) {
                  auto onASegmentsEnd = std::make_shared<TrackItemInfo>();
                  onASegmentsEnd->templateName = "Test/Crate";
                  // The z of a track space position is t, and a whole number is the point where
                  // two segments meet.
                  onASegmentsEnd->trackSpacePosition = {0, 0, 3};
                  items.AddItem(std::move(onASegmentsEnd));
              }}}) {
        // Nodes are restored as a whole because some cases change how many there are. The position
        // and the items are reset as well, since damage can be done there too.
        centre.nodes = sound;
        track.transform().SetPosition({});
        items = {};
        damage(track, centre.nodes);
        EXPECT_THAT(CircuitCheck::Faults(track, environment), Contains(HasSubstr(fault)));
    }

    // A sound square whose skirt is listed before the road mesh. The order of components in the
    // description is the fault here.
    const auto skirtsFirst = TestEngine::Build(R"({"components": {"RaceTrack": {"centreSpline": {"nodes": [
        {"pos": [0, 0, 0], "outTangent": [0, 0, 9]}, {"pos": [0, 0, 30], "outTangent": [9, 0, 0]},
        {"pos": [30, 0, 30], "outTangent": [0, 0, -9]}, {"pos": [30, 0, 0], "outTangent": [-9, 0, 0]}]}},
        "TrackEdgeSkirt": {}, "TrackMesh": {}}})");
    ASSERT_TRUE(skirtsFirst);
    EXPECT_THAT(CircuitCheck::Faults(*skirtsFirst->GetComponent<RaceTrack>(), environment),
                Contains(HasSubstr("put it last")));
}

TEST_F(OnOval, ACircuitThatCannotBeBuiltIsRefusedByName) {
    const LogCapture log;
    // The kerb is given once for the whole spline, yet the warning has to place it at a node. The
    // build yields an empty handle, and the warning names the source along with the value.
    EXPECT_FALSE(TestEngine::Build(R"({"components": {"RaceTrack": {"centreSpline": {"kerb": 1.5, "nodes": [
        {"pos": [0, 0, 0], "outTangent": [0, 0, 9]}, {"pos": [0, 0, 30], "outTangent": [9, 0, 0]},
        {"pos": [30, 0, 30], "outTangent": [0, 0, -9]}, {"pos": [30, 0, 0], "outTangent": [-9, 0, 0]}]}}}})"));
    EXPECT_THAT(log.warnings, Contains(testing::AllOf(HasSubstr("test.json"), HasSubstr("a kerb of 1.5 at nodes[0]"))));
}
