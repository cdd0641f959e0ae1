/*
 * Turns scenery rules into item records at track positions. Apply picks the layout: a row walks
 * along the spline, a scatter sweeps a jittered grid, and a spot is placed as it is. Rows and
 * scatters test their candidates against the plots in `taken`, which Place and Span extend, so the
 * order of the rules decides who gets the ground. The random stream is shared as well, so one draw
 * more or less changes the scenery that follows it.
 */
#include "track/scenery/SceneryPlanner.h"

#include <algorithm>
#include <array>

#include "engine/assets/Fields.h"
#include "track/environment/Heightfield.h"

namespace Brumblo::RaceTrack {
namespace {

constexpr std::string_view SCENERY_FOLDER = "Scenery/";

// Metres.
constexpr float WALL_CLEARANCE = 0.5f;
constexpr float SPAN_FOOT_GAP = 2.0f;
constexpr float HILL_SIZE = 75.0f;
constexpr float CLEARING_SIZE = 55.0f;
constexpr float HILLS_BEGIN = 5.0f, HILLS_FULL = 50.0f;  ///< from the wall

constexpr float JITTER = 0.45f;  ///< of a scatter's spacing

Vector3 BeyondWall(const TrackSpline::Transform& frame, float side, float gap) {
    const float across = side < 0.0f ? frame.LeftWall() - gap : frame.RightWall() + gap;
    // Height is dropped because gaps and claims are worked out as seen from above.
    return (frame.pos + frame.right * across).WithY(0.0f);
}

Vector3 AcrossOf(Vector3 along) {
    // A quarter turn to the right: forward along z gives x.
    return {along.z, 0.0f, -along.x};
}

/// Half the width of a footprint seen along `axis`.
float Shadow(Vector3 along, Vector2 halfSize, Vector3 axis) {
    // A footprint of 4 by 20 metres has the halfSize (2, 10); seen along its own length that gives
    // 10, and from the side 2.
    return halfSize.x * std::abs(Dot(AcrossOf(along), axis)) + halfSize.y * std::abs(Dot(along, axis));
}

bool IsRound(Vector2 halfSize) {
    return halfSize.x <= 0.0f || halfSize.y <= 0.0f;
}

/// `offset` runs from the footprint's middle to the circle's.
bool CircleMeetsFootprint(Vector3 offset, float radius, Vector3 along, Vector2 halfSize) {
    if (radius <= 0.0f || IsRound(halfSize)) return false;
    const Vector3 across = AcrossOf(along);
    // Clamping finds the point of the rectangle nearest to the circle's middle. If the middle lies
    // inside, nothing remains of the offset and the two meet.
    const float sideways = Math::Clamp(Dot(offset, across), -halfSize.x, halfSize.x);
    const float lengthways = Math::Clamp(Dot(offset, along), -halfSize.y, halfSize.y);
    return (offset - across * sideways - along * lengthways).SqrMagnitude() < radius * radius;
}

}  // namespace

void SceneryPlanner::Land::Declare(Fields& fields) {
    fields.Add("relief", relief);
    fields.Add("level", level);
}

// The seed is the number of nodes, so the same circuit and rules draw the same numbers each time.
SceneryPlanner::SceneryPlanner(const TrackSpline& centre, Land land, TrackItemSet& records)
    : roadside(centre), land(land), records(records), random(centre.nodes.size()) {}

void SceneryPlanner::Apply(const SceneryRule& rule) {
    if (rule.layout == SceneryRule::Layout::Row) return LayRow(rule);
    if (rule.layout == SceneryRule::Layout::Scatter) return Scatter(rule);
    const Vector3 spot{rule.spot.x, 0.0f, rule.spot.y};
    // There is no IsFree test here: a spot is placed even on claimed ground, yet its own claim
    // still holds back later rules.
    Place(rule, rule.items.front(), spot, roadside.NearestRoad(spot));
}

void SceneryPlanner::LayRow(const SceneryRule& rule) {
    using enum SceneryRule::Side;
    const float lap = roadside.centre().MaxT();
    const float first = Math::Clamp(rule.from, -lap, lap), to = rule.to.value_or(HUGE_VALF);
    // On a lap of 12, a row from 10 to 2 ends at 14. The cap at first + lap keeps it from going
    // round twice.
    const float last = std::min(to < first ? to + lap : to, first + lap);
    std::size_t count = 0;
    for (float t = first; t <= last; t = roadside.Advance(t, rule.spacing)) {
        // The count goes up even if the item is then refused, so a refusal does not shift the
        // pattern further on.
        const std::string& item = rule.items[count++ % rule.items.size()];
        if (rule.side == Over) Span(rule, item, t);
        if (rule.side == Left || rule.side == Both) PlaceBeside(rule, item, t, -1.0f);
        if (rule.side == Right || rule.side == Both) PlaceBeside(rule, item, t, 1.0f);
        if (rule.side == Outside) {
            const float curvature = roadside.CurvatureAt(t);
            // A radius of 50 is a curvature of 0.02, which a bend of 70 turns into 1.4, so the
            // item is placed. Right turns are positive and have their outside on the left, hence
            // the minus.
            if (std::abs(curvature) * rule.bend > 1.0f) PlaceBeside(rule, item, t, -Math::Sign(curvature));
        }
        // Without a spacing Advance would stay at the same t, and the loop would not end.
        if (rule.spacing == 0.0f) return;
    }
}

void SceneryPlanner::Scatter(const SceneryRule& rule) {
    // The extra half spacing lets jitter bring points from just outside back within reach.
    const float extent = std::min(rule.reach, Heightfield::terrainSize / 2.0f) + rule.spacing / 2.0f;
    // Each scatter draws its own offset, so that the clearings of two scatters need not coincide.
    const float noiseOffset = random.Range(0.0f, 100.0f);
    for (float z = -extent; z <= extent; z += rule.spacing) {
        for (float x = -extent; x <= extent; x += rule.spacing) {
            // At a spacing of 10 a point shifts by up to 4.5 on each axis, so two neighbours may
            // end up 1 metre apart; keeping them clear of each other is left to IsFree.
            const Vector3 spot =
                Vector3{x, 0.0f, z} +
                Vector3{random.Range(-JITTER, JITTER), 0.0f, random.Range(-JITTER, JITTER)} * rule.spacing;
            if (spot.Magnitude() > rule.reach) continue;
            if (Math::PerlinNoise(spot.x / CLEARING_SIZE + noiseOffset, spot.z / CLEARING_SIZE) < rule.clearings)
                continue;
            const Roadside::Nearest road = roadside.NearestRoad(spot);
            if (road.gap < rule.gap.x || road.gap > rule.gap.y || !IsFree(ClaimOf(rule, spot, road.t))) continue;
            Place(rule, rule.items[random.Range(0, static_cast<int>(rule.items.size()))], spot, road);
        }
    }
}

void SceneryPlanner::Span(const SceneryRule& rule, const std::string& item, float t) {
    const TrackSpline::Transform frame = roadside.centre().Interpolate(t);
    const Vector3 left = BeyondWall(frame, -1.0f, SPAN_FOOT_GAP), right = BeyondWall(frame, 1.0f, SPAN_FOOT_GAP);
    const Plot leftFoot{left, rule.radius}, rightFoot{right, rule.radius};
    // Both feet are tested before either is claimed, so a refused span leaves no claim behind.
    if (!IsFree(leftFoot) || !IsFree(rightFoot)) return;
    taken.insert(taken.end(), {leftFoot, rightFoot});
    // Only t is taken from ToTrackSpace, which wraps it and keeps it off the ends of its segment.
    Record(item, {0.0f, 0.0f, roadside.ToTrackSpace(frame.pos, t).z});
}

void SceneryPlanner::PlaceBeside(const SceneryRule& rule, const std::string& item, float t, float side) {
    // Drawn before the tests, so a refused item uses up as many draws as a placed one.
    const float gap = random.Range(rule.gap.x, rule.gap.y);
    const Vector3 spot = BeyondWall(roadside.centre().Interpolate(t), side, gap);
    // Another stretch of road may pass closer than its own does. A long item may well stand nearer than its radius.
    const float room = std::min(rule.radius + WALL_CLEARANCE, gap - WALL_CLEARANCE);
    // At a gap of 3, a radius of 1 asks for 1.5 metres of room and a radius of 4 for 2.5. The item
    // keeps the t of its own row, even if another stretch is nearer.
    if (roadside.NearestRoad(spot).gap >= room && IsFree(ClaimOf(rule, spot, t))) Place(rule, item, spot, {t, gap});
}

void SceneryPlanner::Place(const SceneryRule& rule, const std::string& item, Vector3 spot, Roadside::Nearest road) {
    if (rule.radius > 0.0f || rule.footprint) taken.push_back(ClaimOf(rule, spot, road.t));
    Record(item, roadside.ToTrackSpace(spot.WithY(rule.height ? *rule.height : GroundAt(spot, road.gap)), road.t));
}

void SceneryPlanner::Record(const std::string& item, Vector3 trackSpacePosition) {
    auto record = std::make_shared<TrackItemInfo>();
    record->templateName = std::string(SCENERY_FOLDER) + item;
    record->trackSpacePosition = trackSpacePosition;
    records.AddItem(std::move(record));
}

bool SceneryPlanner::Plot::Overlaps(const Plot& other) const {
    const Vector3 offset = (other.middle - middle).WithY(0.0f);
    const float reach = radius + other.radius;
    if (radius > 0.0f && other.radius > 0.0f && offset.SqrMagnitude() < reach * reach) return true;
    // Each plot's circle is tested against the other's rectangle, with the offset reversed for the
    // second test.
    if (CircleMeetsFootprint(offset, other.radius, along, halfSize) ||
        CircleMeetsFootprint(-offset, radius, other.along, other.halfSize))
        return true;
    if (IsRound(halfSize) || IsRound(other.halfSize)) return false;
    // Two rectangles are apart when, seen along one of their sides, there is a gap between them.
    const std::array sides{along, AcrossOf(along), other.along, AcrossOf(other.along)};
    return std::ranges::none_of(sides, [&](Vector3 side) {
        // Edges that just touch count as apart, so footprints may stand side by side.
        return std::abs(Dot(offset, side)) >= Shadow(along, halfSize, side) + Shadow(other.along, other.halfSize, side);
    });
}

SceneryPlanner::Plot SceneryPlanner::ClaimOf(const SceneryRule& rule, Vector3 spot, float t) const {
    const Vector2 size = rule.footprint.value_or(Vector2{});
    // Normalized again after flattening, as a slope shortens the level part of the heading and
    // would distort the projections in Overlaps.
    return {spot, rule.radius, roadside.centre().Interpolate(t).at.WithY(0.0f).Normalized(), size / 2.0f};
}

bool SceneryPlanner::IsFree(const Plot& plot) const {
    // An item that claims no ground may stand on ground that is taken.
    if (plot.radius <= 0.0f && IsRound(plot.halfSize)) return true;
    return std::ranges::none_of(taken, [&](const Plot& other) { return plot.Overlaps(other); });
}

float SceneryPlanner::GroundAt(Vector3 spot, float gap) const {
    if (land.level) return *land.level;
    // Noise from 0 to 1 becomes a swell from -1 to 1. With a relief of 8, a noise of 0.75 adds 4
    // metres at a gap of 50, and nothing at a gap of 5, where the verge must meet the road.
    const float swell = 2.0f * Math::PerlinNoise(spot.x / HILL_SIZE, spot.z / HILL_SIZE) - 1.0f;
    return roadside.GroundHeight(spot) +
           swell * Math::SmoothStep(0.0f, land.relief, Math::InverseLerp(HILLS_BEGIN, HILLS_FULL, gap));
}

}  // namespace Brumblo::RaceTrack
