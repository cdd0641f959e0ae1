/*
 * Tests a circuit against the limits that other track code relies on and words each breach as a
 * sentence. FatalFaults checks the node count and then each node; Faults runs it first and goes on
 * only if it finds nothing, because the later checks interpolate the spline. Faults samples the
 * lap once into frames, which the extent and overlap checks share. The checks append to one list,
 * and several stop at their first finding so that one mistake does not flood it.
 */
#include "track/CircuitCheck.h"

#include <fmt/core.h>

#include <algorithm>

#include "track/RaceTrack.h"
#include "track/StartingGrid.h"
#include "track/environment/Environment.h"
#include "track/environment/Heightfield.h"
#include "track/items/TrackItemManager.h"
#include "track/meshes/TrackMesh.h"

namespace CircuitCheck {
namespace {

using Findings = std::vector<std::string>;
using Frames = std::vector<TrackSpline::Transform>;

constexpr std::size_t FEWEST_NODES = 4;  ///< a lap is a passage from beyond t = 2 to below t = 1
constexpr std::size_t MOST_NODES = 199;  ///< race progress is the lap plus t / 200
// In t, where one segment is 1, so each segment gets eight samples.
constexpr float SAMPLE_STEP = 0.125f;
// How far the road must run straight and level on either side of the start line, in t.
constexpr float GRID_SEGMENTS = 1.2f;
constexpr float BUCKET_MARGIN = 0.001f;  ///< of t; a reversal shifts items by as much

// Metres.
constexpr float SHORTEST_SEGMENT = 1.0f;
constexpr float LONGEST_SEGMENT = 105.0f;
constexpr float NARROWEST_KERB = 2.5f;
constexpr float KERB_DIFFERENCE = 1.0f;
constexpr float NARROWEST_SIDE = 8.0f;
constexpr float GRID_TOLERANCE = 0.1f;
constexpr float ROOM_FOR_A_KART = 2.5f;

/// Metres, in a straight line from the node to the next.
float SegmentLength(const TrackSpline& centre, int index) {
    // The next index comes from the spline, so the last node is measured against the first.
    return Distance(centre.nodes[index].pos, centre.nodes[centre.GetNextNodeIndex(index)].pos);
}

void CheckNode(const TrackSpline& centre, int index, Findings& faults) {
    const TrackSpline::Node& node = centre.nodes[index];
    if (SegmentLength(centre, index) < SHORTEST_SEGMENT) {
        faults.push_back(fmt::format("has nodes[{}] on top of the next node; move or remove one", index));
    }
    if (node.inTangent == Vector3::ZERO || node.outTangent == Vector3::ZERO) {
        faults.push_back(fmt::format("has no tangent at nodes[{}]; give it a third of the way to the next", index));
    }
    // The limit itself is refused: a kerb of exactly 2.5 is a fault, while 2.6 passes. The
    // narrower side decides.
    if (const float kerb = std::min(node.leftKerb, node.rightKerb); kerb <= NARROWEST_KERB) {
        faults.push_back(fmt::format("has a kerb of {} at nodes[{}]; the racing line needs more than {}", kerb, index,
                                     NARROWEST_KERB));
    }
}

void CheckProportions(const TrackSpline& centre, Findings& faults) {
    // Length() is used as the index of the last node, not as a count, hence the `<=`.
    for (int index = 0; index <= centre.Length(); ++index) {
        const TrackSpline::Node& node = centre.nodes[index];
        if (SegmentLength(centre, index) > LONGEST_SEGMENT) {
            faults.push_back(
                fmt::format("has over {} m between nodes[{}] and the next; add a node", LONGEST_SEGMENT, index));
        }
        if (std::abs(node.leftKerb - node.rightKerb) > KERB_DIFFERENCE) {
            faults.push_back(fmt::format("has unequal kerbs at nodes[{}]; the racing line heeds only the left", index));
        }
        // Kerb and wall strip are added up on each side: a kerb of 3 and a strip of 4.5 put the
        // wall at 7.5 m, which is too near.
        if (std::min(node.leftKerb + node.leftWall, node.rightKerb + node.rightWall) < NARROWEST_SIDE) {
            faults.push_back(fmt::format("has a wall within {} m of nodes[{}]; the terrain would show holes",
                                         NARROWEST_SIDE, index));
        }
    }
}

void CheckGrid(const RaceTrack& track, Findings& faults) {
    const TrackSpline::Transform line = track.centreSpline.Interpolate(0.0f);
    // Flattened, so that a slope at the start line itself shows up as a climb instead of tilting
    // the reference.
    const Vector3 ahead = line.at.WithY(0.0f).Normalized();
    // Runs from -1.2 to 1.175 in 20 samples, starting before the line, so Interpolate is given
    // negative t as well.
    for (float t = -GRID_SEGMENTS; t <= GRID_SEGMENTS; t += SAMPLE_STEP) {
        const TrackSpline::Transform frame = track.centreSpline.Interpolate(t);
        // The cross product with a unit vector gives the distance from the straight line through
        // the start, so sideways drift and height both count.
        const float astray = Cross(frame.pos - line.pos, ahead).Magnitude();
        // The second term is how far the lean lifts or drops the kerb's edge. A drift of 0.06 m
        // with right.y at 0.02 and a kerb of 3 m makes 0.06 + 0.06 = 0.12, which is over the
        // tolerance.
        if (astray + std::abs(frame.right.y) * frame.leftKerb > GRID_TOLERANCE) {
            faults.push_back(
                fmt::format("bends, climbs or leans at t = {:.2f}, within {} of the start line", t, GRID_SEGMENTS));
            break;
        }
    }
    // Starts at 2 because each slot is compared with the one before it. A track without a
    // StartingGrid gets all-zero positions, so slot 2 is reported.
    for (int slot = 2; slot <= StartingGrid::SLOT_COUNT; ++slot) {
        if (Distance(track.GetStartingGridPosition(slot).pos, track.GetStartingGridPosition(slot - 1).pos) <
            ROOM_FOR_A_KART) {
            faults.push_back(fmt::format("has no room for a kart in grid slot {}; lengthen the last segments", slot));
            break;
        }
    }
}

void CheckExtent(const Frames& frames, const Environment& environment, Findings& faults) {
    // With a height map the ground ends at whichever comes first, the background's radius or half
    // the terrain's size.
    const float radius = environment.useHeightMap
                             ? std::min(environment.backgroundRadius, Heightfield::terrainSize / 2.0f)
                             : environment.backgroundRadius;
    for (const TrackSpline::Transform& frame : frames) {
        // Offsets along the frame's right vector. The left wall is negative, so the margin is
        // subtracted there to reach outwards.
        for (const float side :
             {frame.LeftWall() - Heightfield::trackMargin, frame.RightWall() + Heightfield::trackMargin}) {
            const Vector3 edge = frame.pos + frame.right * side;
            // Measured from the world's origin, which holds only because CheckObject insists that
            // the track stands there.
            if (edge.WithY(0.0f).Magnitude() > radius) {
                return faults.push_back(fmt::format("leaves the ground's {} m radius at t = {}", radius, frame.t));
            }
            // An encoded height of 0 means no road to the terrain, so an edge that encodes to it
            // would be lost.
            if (Heightfield::Encode(edge.y - Heightfield::trackHeightOffset) == 0.0f) {
                return faults.push_back(
                    fmt::format("lies at exactly {} m at t = {}, which the terrain reads as no road",
                                -Heightfield::yOffset, frame.t));
            }
        }
    }
}

float HalfWidth(const TrackSpline::Transform& frame) {
    // Takes the wider side, since another stretch may approach from either: walls at -7 and 9 give
    // 9.
    return std::max(-frame.LeftWall(), frame.RightWall());
}

void CheckOverlap(const Frames& frames, Findings& faults) {
    // Running distance at each frame, with one entry more than there are frames. The last entry is
    // the whole lap, including the stretch back to the first frame.
    std::vector<float> travelled{0.0f};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        travelled.push_back(travelled.back() + Distance(frames[i].pos, frames[(i + 1) % frames.size()].pos));
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            // The centre distance at which the two roads would touch. With half widths of 9 m it
            // is 18 m, and pairs less than 18 * pi / 2, about 28 m, apart by road are skipped as
            // neighbours. Height is ignored, so a road crossing over itself counts as an overlap.
            const float room = HalfWidth(frames[i]) + HalfWidth(frames[j]);
            // The shorter way round: on a 1000 m lap, points at 50 m and 950 m are 100 m apart,
            // not 900.
            const float along = std::min(travelled[j] - travelled[i], travelled.back() - travelled[j] + travelled[i]);
            // Even the tightest hairpin has brought two points that far apart by this much road.
            if (along < room * Math::PI / 2.0f || (frames[i].pos - frames[j].pos).WithY(0.0f).Magnitude() >= room)
                continue;
            return faults.push_back(fmt::format("overlaps itself at t = {} and t = {}", frames[i].t, frames[j].t));
        }
    }
}

void CheckObject(const GameObject& object, Findings& faults) {
    // The checks here use the spline's points as world positions, which any other placement would
    // make untrue.
    if (object.transform().position() != Vector3::ZERO || object.transform().rotation() != Quaternion{} ||
        object.transform().lossyScale() != Vector3::ONE) {
        faults.push_back("is moved, turned or scaled; it must stand at the origin");
    }
    // Set once a skirt has been met; a mesh or item manager found after that would be built too
    // late for it.
    bool afterSkirts = false;
    for (const auto& builder : object.GetComponents<ITrackEditorUpdatable>()) {
        if (afterSkirts && (builder.As<TrackMesh>() || builder.As<TrackItemManager>())) {
            return faults.push_back("has its TrackEdgeSkirt before its TrackMesh or TrackItemManager; put it last");
        }
        afterSkirts = afterSkirts || builder.As<TrackEdgeSkirt>();
    }
}

void CheckItems(const TrackItemManager::TrackItemSet& items, const TrackSpline& centre, Findings& faults) {
    for (int bucket = 0; bucket < items.Length(); ++bucket) {
        for (const auto& record : items.trackItems[bucket].trackItems) {
            // How far into its bucket's segment the item lies. In bucket 3, t = 3.4 gives 0.4 and
            // passes, while 3.0005 is too near the node and 4.2 belongs to another bucket.
            const float within = record->SplineTime() - static_cast<float>(bucket);
            // Buckets past the last node have no segment, so whatever they hold is reported.
            if (bucket <= centre.Length() && within > BUCKET_MARGIN && within < 1.0f - BUCKET_MARGIN) continue;
            faults.push_back(fmt::format("has a \"{}\" at t = {}, which is not well inside a segment",
                                         record->templateName, record->SplineTime()));
        }
    }
}

}  // namespace

std::vector<std::string> FatalFaults(const TrackSpline& centre) {
    // Returns at once, so the node checks run only on a spline with a usable number of nodes.
    if (centre.nodes.size() < FEWEST_NODES || centre.nodes.size() > MOST_NODES) {
        return {fmt::format("has {} nodes; a circuit needs {} to {}", centre.nodes.size(), FEWEST_NODES, MOST_NODES)};
    }
    Findings faults;
    for (int index = 0; index <= centre.Length(); ++index) CheckNode(centre, index, faults);
    return faults;
}

std::vector<std::string> Faults(const RaceTrack& track, const Environment& environment) {
    const TrackSpline& centre = track.centreSpline;
    Findings faults = FatalFaults(centre);
    if (!faults.empty()) return faults;

    Frames frames;
    // Stops short of MaxT, which is the start line again. The step is a power of two, so adding it
    // up brings no rounding drift.
    for (float t = 0.0f; t < centre.MaxT(); t += SAMPLE_STEP) frames.push_back(centre.Interpolate(t));
    CheckProportions(centre, faults);
    CheckGrid(track, faults);
    CheckExtent(frames, environment, faults);
    CheckOverlap(frames, faults);
    CheckObject(track.gameObject(), faults);
    // Items are optional; a track without a manager skips this check.
    if (const auto items = track.GetComponent<TrackItemManager>()) CheckItems(items->trackItems, centre, faults);
    return faults;
}

}  // namespace CircuitCheck
