/*
 * Evaluates the circuit's closed spline and finds the nearest point on it. Queries by t go through
 * `SegmentAt`, which wraps t and picks the two nodes around it. The search first chooses a window
 * of t, from the caller's last answer or from the nearest node, and then bisects it. Its memory is
 * the caller's pair of references, so each moving thing must keep its own pair. The measured
 * lengths are stored and don't follow later changes to the nodes.
 */
#include "track/TrackSpline.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"

namespace Brumblo::RaceTrack {
namespace {

constexpr float T_PER_METRE = 0.01f;
constexpr float DIRECTION_STEP = 0.005f;  ///< of a segment
constexpr float SCAN_STEP = 0.1f;
constexpr float WARM_REACH = 0.05f;  ///< of t, either side of the last answer
constexpr float STEPS_AHEAD = 2.0f;  ///< of the last step: how much further the warm window reaches the way it went
constexpr float NARROWEST_WINDOW = 0.000001f;
constexpr float CLOSE_ENOUGH_SQUARED = 0.000625f;  ///< 25 mm

struct Probe {
    float t;
    Vector3 pos;
    float sqrDistance;
};

struct Window {
    float lo, hi;
};

// After an answer of 3.0 and a step of 0.1 the window is 2.95 to 3.25; after a step of -0.1 it is
// 2.75 to 3.05. The caller's start and end still limit it.
Window WarmWindow(float lastT, float lastStep, float start, float end) {
    return {std::max(start, lastT - WARM_REACH + STEPS_AHEAD * std::min(lastStep, 0.0f)),
            std::min(end, lastT + WARM_REACH + STEPS_AHEAD * std::max(lastStep, 0.0f))};
}

// With no upper limit, nearest node 5 gives `before` = 4 and a window from 3 to 6, while node 0
// gives 0 to 2.
Window ColdWindow(int nearestNode, float start, float end) {
    const float before = Math::Clamp(static_cast<float>(nearestNode - 1), 0.0f, std::ceil(end) - 1.0f);
    return {std::max(start, before - 1.0f), std::min(end - 1.0f, before + 2.0f)};
}

const Probe& Closest(const Probe& lo, const Probe& mid, const Probe& hi) {
    if (lo.sqrDistance < mid.sqrDistance && lo.sqrDistance < hi.sqrDistance) return lo;
    return mid.sqrDistance < lo.sqrDistance && mid.sqrDistance < hi.sqrDistance ? mid : hi;
}

/// Nothing when the window has no width.
std::optional<Probe> Bisect(const TrackSpline& spline, Vector3 point, Window window) {
    // t is kept unwrapped here while `InterpolatePos` wraps it, so a window may run across the
    // start line without a break in its numbers.
    const auto probe = [&](float t) {
        const Vector3 pos = spline.InterpolatePos(t);
        return Probe{t, pos, (pos - point).SqrMagnitude()};
    };
    Probe lo = probe(window.lo), hi = probe(window.hi);
    // Each pass puts the middle in place of the farther end, which halves the window. That leads
    // to the nearest point only while the distance has a single low in the window; a wide one
    // could settle on another stretch of road.
    while (hi.t - lo.t > NARROWEST_WINDOW) {
        const Probe mid = probe((lo.t + hi.t) / 2.0f);
        const bool hit = std::min({lo.sqrDistance, mid.sqrDistance, hi.sqrDistance}) < CLOSE_ENOUGH_SQUARED;
        const bool narrow = (lo.pos - hi.pos).SqrMagnitude() < CLOSE_ENOUGH_SQUARED;
        // Beyond t = 16 neighbouring floats lie further apart than the narrowest window, so across the small jump at
        // the start line the window can stop shrinking.
        const bool stuck = mid.t == lo.t || mid.t == hi.t;
        if (hit || narrow || stuck) return Closest(lo, mid, hi);
        (lo.sqrDistance > hi.sqrDistance ? lo : hi) = mid;
    }
    return std::nullopt;
}

}  // namespace

void TrackSpline::Node::Reverse() {
    // Tangents are offsets from `pos`, not directions of travel, so exchanging them is enough and
    // no sign changes.
    std::swap(inTangent, outTangent);
    std::swap(leftKerb, rightKerb);
    std::swap(leftWall, rightWall);
}

void TrackSpline::Reverse() {
    if (nodes.empty()) return;
    // Nodes 0 1 2 3 become 0 3 2 1, which keeps the start line where it was. `begin() + 1` needs
    // at least one node, hence the exit above.
    std::reverse(nodes.begin() + 1, nodes.end());
    for (Node& node : nodes) node.Reverse();
}

void TrackSpline::Node::Declare(Fields& fields) {
    fields.Require("pos", pos);
    fields.Add("normal", normal);
    fields.Require("outTangent", outTangent);
    // The mirrored tangent is the default for a node that gives no `inTangent`, so it has to be
    // set after `outTangent` is read and before `inTangent` is.
    inTangent = -outTangent;
    fields.Add("inTangent", inTangent);
    fields.Add("leftKerb", leftKerb);
    fields.Add("rightKerb", rightKerb);
    fields.Add("leftWall", leftWall);
    fields.Add("rightWall", rightWall);
}

// `right` isn't normalised, so it has unit length only if `up` and `at` are perpendicular when
// this is called.
void TrackSpline::Transform::Validate() {
    up = up.Normalized();
    at = at.Normalized();
    right = Cross(up, at);
}

void TrackSpline::Transform::SnapSceneTransform(::Transform& object, float atOffset, float upOffset) const {
    object.SetPosition(pos - at * atOffset + up * upOffset);
    object.LookAlong(at, up);
}

Vector3 TrackSpline::Transform::GetSplineSpacePosition(Vector3 worldPosition) const {
    const Vector3 offset = worldPosition - pos;
    const float height = Dot(offset, up);
    // A point 3 m to the right and 4 m ahead in the plane gives 5, not 3, so pass the frame
    // nearest to the point if a sideways distance is wanted.
    return {(offset - up * height).Magnitude() * Math::Sign(Dot(offset, right)), height, t};
}

void TrackSpline::Declare(Fields& fields) {
    // Each node starts as a copy of this one, so the common widths must be complete before the
    // list is read.
    Node typical;
    fields.Add("kerb", typical.leftKerb);
    fields.Add("wall", typical.leftWall);
    typical.rightKerb = typical.leftKerb;
    typical.rightWall = typical.leftWall;

    nodes.clear();
    if (const auto list = fields.Take("nodes")) {
        for (const DataNode& node : list->Elements()) Read(node, nodes.emplace_back(typical));
    }
}

float TrackSpline::DecrementAlongMetres(float startT, float distance) const {
    return WrapT(startT - T_PER_METRE * distance);
}

TrackSpline::Transform TrackSpline::Interpolate(float t) const {
    if (nodes.empty()) return {};
    const Segment segment = SegmentAt(t);
    const auto& [a, b, u] = segment;

    const Vector3 pos = segment.PositionAt(u);
    // The second sample must stay within the segment. At u = 0.998 it is taken at 0.993 instead of
    // beyond the end, and `Math::Sign(step)` turns the result forwards again.
    const float step = u <= 1.0f - DIRECTION_STEP ? DIRECTION_STEP : -DIRECTION_STEP;
    const Vector3 at = (segment.PositionAt(u + step) - pos).Normalized() * Math::Sign(step);

    const float chord = Distance(a.pos, b.pos);
    // The normals are blended on the same kind of curve as the positions, with each tangent scaled
    // by its share of the chord. Two nodes in one place have no chord and get 0 instead of a
    // division by zero.
    const auto share = [chord](Vector3 tangent) { return chord > 0.0f ? tangent.Magnitude() / chord : 0.0f; };
    const Vector3 normal =
        InterpolateVec3(a.normal, b.normal, a.normal * share(a.outTangent), b.normal * share(b.inTangent), u);

    // The double cross product removes the part of the normal that lies along `at`, leaving `up`
    // perpendicular to it as `Validate` needs.
    Transform frame{.up = Cross(at, Cross(normal, at).Normalized()),
                    .at = at,
                    .pos = pos,
                    .leftKerb = Math::Lerp(a.leftKerb, b.leftKerb, u),
                    .rightKerb = Math::Lerp(a.rightKerb, b.rightKerb, u),
                    .leftWall = Math::Lerp(a.leftWall, b.leftWall, u),
                    .rightWall = Math::Lerp(a.rightWall, b.rightWall, u),
                    .t = t};
    frame.Validate();
    return frame;
}

Vector3 TrackSpline::GetNearestPointOnSpline(Vector3 point, float& warmUpTime, float& lastDeltaSplineStep,
                                             float splineStart, float splineEnd) const {
    if (nodes.empty()) return {};
    // This exit leaves both references as they were, so the next valid position carries on from
    // the last good answer.
    if (std::isnan(point.x) || std::isnan(point.y) || std::isnan(point.z)) {
        Log::Warning("No Solution Found for Spline position! Input position is NaN!");
        return nodes.front().pos;
    }

    const bool isWarm = warmUpTime > 0.0f;
    const Window window = isWarm ? WarmWindow(warmUpTime, lastDeltaSplineStep, splineStart, splineEnd)
                                 : ColdWindow(GetNearestNodeIndex(point), splineStart, splineEnd);
    // The step of 1 outlives a cold search, so the next warm one reaches 2.05 ahead of the answer
    // but only 0.05 behind it. If the bisection finds nothing, the window's start remains as the
    // warm-up time.
    if (!isWarm) {
        warmUpTime = window.lo;
        lastDeltaSplineStep = 1.0f;
    }

    const std::optional<Probe> nearest = Bisect(*this, point, window);
    if (!nearest) return nodes[GetNearestNodeIndex(point)].pos;
    // The step is measured from the old answer, so it must be taken before `warmUpTime` is
    // overwritten.
    if (isWarm) lastDeltaSplineStep = nearest->t - warmUpTime;
    warmUpTime = nearest->t;
    return nearest->pos;
}

TrackSpline::NearestPoint TrackSpline::GetNearestPointOnSpline(Vector3 point) const {
    float t = -1.0f, step = 0.0f;
    const Vector3 pos = GetNearestPointOnSpline(point, t, step, 0.0f, HUGE_VALF);
    return {pos, t};
}

// Unlike the windowed search this can't be caught on the wrong stretch of a lap, but it evaluates
// the whole circuit. An answer of 0 makes a search warmed with it start cold.
float TrackSpline::GetInitialWarmUpTimeAccurate(Vector3 point) const {
    float nearestT = 0.0f, nearest = HUGE_VALF;
    for (float t = 0.0f; t < MaxT(); t += SCAN_STEP) {
        const float sqrDistance = (InterpolatePos(t) - point).SqrMagnitude();
        if (sqrDistance < nearest) {
            nearest = sqrDistance;
            nearestT = t;
        }
    }
    return nearestT;
}

int TrackSpline::GetNearestNodeIndex(Vector3 point, int startNode) const {
    // Without nodes `Length()` is -1, so this also catches the empty spline.
    if (startNode < 0 || startNode > Length()) return 0;
    const auto sqrDistance = [point](const Node& node) { return (node.pos - point).SqrMagnitude(); };
    return static_cast<int>(std::ranges::min_element(nodes.begin() + startNode, nodes.end(), {}, sqrDistance) -
                            nodes.begin());
}

// Both tangents lie parallel to the line between the neighbours, each a third as long as the way
// to its own neighbour. Only positions are read, so nodes can be done in any order once those are
// final.
void TrackSpline::CalculateAutoTangents(int nodeIndex) {
    Node& node = nodes[nodeIndex];
    const Vector3 previous = nodes[GetPrevNodeIndex(nodeIndex)].pos, next = nodes[GetNextNodeIndex(nodeIndex)].pos;
    const Vector3 direction = (next - previous).Normalized();
    node.inTangent = -direction * Distance(node.pos, previous) / 3.0f;
    node.outTangent = direction * Distance(next, node.pos) / 3.0f;
}

// Adds up straight chords between samples 0.1 of t apart, so bends come out slightly short.
float TrackSpline::MeasureSplineLengthInMetres() {
    LengthInMetres = 0.0f;
    Vector3 previous = InterpolatePos(0.0f);
    for (float t = SCAN_STEP; t <= MaxT(); t += SCAN_STEP) {
        const Vector3 pos = InterpolatePos(t);
        LengthInMetres += Distance(pos, previous);
        previous = pos;
    }
    ApproxMetresForSplineTime = LengthInMetres / MaxT();
    return LengthInMetres;
}

}  // namespace Brumblo::RaceTrack
