/*
 * Plans a line round a circuit as a ring of waypoints, each of which may slide across the road
 * between two bounds. The constructor samples the road, smooths the offsets, lets items move the
 * bounds, smooths again and finally measures the curvature. After that the line stays fixed, and
 * the queries find a kart's waypoint, a point to aim at and a speed limit. Indices may run past
 * either end of the ring, since look-ups wrap them.
 */
#include "playtest/drivers/DrivingLine.h"

#include <algorithm>
#include <limits>

#include "race/items/BoostPad.h"
#include "race/items/Pickup.h"
#include "track/RaceTrack.h"
#include "track/items/TrackItemManager.h"

namespace {

constexpr float SPACING = 3.0f;          // metres between waypoints
constexpr float SURVEY_STEP = 0.005f;    // spline time
constexpr float EDGE_MARGIN = 1.2f;      // metres between the kart's centre and the edge of the road
constexpr float HAZARD_BERTH = 1.6f;     // metres beyond its radius
constexpr int HAZARD_WAYPOINTS = 2;      // kept clear before and after it
constexpr float PRIZE_AIM = 0.4f;        // the share of its radius that the line passes within
constexpr float STEEPEST_DETOUR = 0.2f;  // metres across for each along
constexpr int DETOUR_WAYPOINTS = 20;
constexpr int STRAIGHTENING_PASSES = 60;
constexpr int BRAKING_WAYPOINTS = 40;

bool IsPrize(const TrackItem& item) {
    const auto* pad = dynamic_cast<const PowerupItem*>(&item);
    return dynamic_cast<const Pickup*>(&item) || dynamic_cast<const BoostPad*>(&item) ||
           (pad && pad->powerupType == "SpeedBoost");
}

std::vector<Handle<TrackItem>> ItemsOn(const RaceTrack& track) {
    using enum TrackItemInfo::CollisionType;
    constexpr TrackItemInfo::CollisionType TOUCHABLE[] = {CollideWithPlayer, CollideWithAll, UsePhysicsCollision};
    auto items =
        track.GetComponent<TrackItemManager>()->GetAllItemsInRange(0.0f, track.centreSpline.MaxT(), TOUCHABLE, true);
    // Items claim waypoints in this order, and an earlier claim limits the later ones.
    std::ranges::stable_sort(items, {}, [](const Handle<TrackItem>& item) { return item->itemInfo->SplineTime(); });
    return items;
}

}  // namespace

DrivingLine::DrivingLine(const RaceTrack& track, float roadShare) {
    Survey(track.centreSpline, roadShare);
    Straighten();
    const std::vector<Handle<TrackItem>> items = ItemsOn(track);
    // Hazards go first, so that a prize is taken only where their bounds leave room for it.
    for (const Handle<TrackItem>& item : items) {
        if (!IsPrize(*item)) SteerClearOf(*item);
    }
    for (const Handle<TrackItem>& item : items) {
        if (IsPrize(*item)) DetourTo(*item);
    }
    // The item steps move bounds, not offsets; this run brings the line inside them.
    if (!items.empty()) Straighten();
    MeasureCurvature();
}

std::size_t DrivingLine::Wrap(int index) const {
    const int count = static_cast<int>(waypoints.size());
    // The second remainder is for negative indices, whose first one is negative in C++: with 200
    // waypoints, -3 becomes 197.
    return static_cast<std::size_t>((index % count + count) % count);
}

void DrivingLine::Survey(const TrackSpline& spline, float roadShare) {
    for (float t = 0.0f; t < spline.MaxT(); t += SURVEY_STEP) {
        if (!waypoints.empty() && Distance(spline.InterpolatePos(t), waypoints.back().centre) < SPACING) continue;
        const TrackSpline::Transform frame = spline.Interpolate(t);
        const float left = frame.LeftKerb() + EDGE_MARGIN;
        const float right = frame.RightKerb() - EDGE_MARGIN;
        // With kerbs 5 m to either side and a share of 0.4, the edges lie 3.8 m out and the
        // starting bounds 1.52 m.
        waypoints.push_back({t, frame.pos, frame.right, left, right, left * roadShare, right * roadShare});
    }
    // The ring closes here: a last waypoint within 1.5 m of the first would make one step far
    // shorter than the rest.
    if (Distance(waypoints.back().centre, waypoints.front().centre) < SPACING / 2) waypoints.pop_back();
}

void DrivingLine::Straighten() {
    // Each waypoint moves onto the smooth curve through four neighbours: distant ones first, to shape whole corners.
    for (const int stride : {8, 4, 2, 1}) {
        for (int pass = 0; pass < STRAIGHTENING_PASSES; ++pass) {
            for (int i = 0; i < std::ssize(waypoints); ++i) {
                const Vector3 near = At(i - stride).position() + At(i + stride).position();
                const Vector3 far = At(i - 2 * stride).position() + At(i + 2 * stride).position();
                Waypoint& point = waypoints[i];
                // The weights, 4/6 for each near neighbour and -1/6 for each far one, add up to
                // one, so a straight line stays put. Only the part across the road counts, as a
                // waypoint cannot slide along it.
                const float smooth = Dot((near * 4.0f - far) / 6.0f - point.centre, point.right);
                point.offset = Math::Clamp(smooth, point.leftmost, point.rightmost);
            }
        }
    }
}

void DrivingLine::SteerClearOf(const TrackItem& hazard) {
    const int index = IndexAt(hazard.itemInfo->SplineTime());
    const Waypoint here = At(index);
    const float across = Dot(hazard.transform().position() - here.centre, here.right);
    // A hazard 1 m right of the centre with a radius of 0.5 m is passed at -1.1 m or less, or at
    // 3.1 m or more.
    const float leftOfIt = across - hazard.collisionRadius - HAZARD_BERTH;
    const float rightOfIt = across + hazard.collisionRadius + HAZARD_BERTH;
    const bool roomLeft = leftOfIt >= here.leftEdge && CanReach(index, here.leftEdge, leftOfIt);
    const bool roomRight = rightOfIt <= here.rightEdge && CanReach(index, rightOfIt, here.rightEdge);
    if (!roomLeft && !roomRight) return;

    const bool passLeft = roomLeft && (!roomRight || here.offset < across);
    for (int i = index - HAZARD_WAYPOINTS; i <= index + HAZARD_WAYPOINTS; ++i) {
        Waypoint& point = waypoints[Wrap(i)];
        // The first claim opens the whole road, even to a driver with a small share; later ones
        // narrow what is left.
        if (!std::exchange(point.claimed, true)) {
            point.leftmost = point.leftEdge;
            point.rightmost = point.rightEdge;
        }
        // The clamp keeps the bounds from crossing where another hazard has already narrowed them.
        if (passLeft) point.rightmost = Math::Clamp(leftOfIt, point.leftmost, point.rightmost);
        if (!passLeft) point.leftmost = Math::Clamp(rightOfIt, point.leftmost, point.rightmost);
    }
}

void DrivingLine::DetourTo(const TrackItem& prize) {
    const int index = IndexAt(prize.itemInfo->SplineTime());
    Waypoint& point = waypoints[Wrap(index)];
    const float across = Dot(prize.transform().position() - point.centre, point.right);
    // A prize 2 m right of the centre with a radius of 1 m asks for 1.6 to 2.4 m, less whatever a
    // hazard's claim cuts off. If nothing remains, the prize is skipped.
    const float leftmost =
        std::max(across - prize.collisionRadius * PRIZE_AIM, point.claimed ? point.leftmost : point.leftEdge);
    const float rightmost =
        std::min(across + prize.collisionRadius * PRIZE_AIM, point.claimed ? point.rightmost : point.rightEdge);
    if (leftmost > rightmost || !CanReach(index, leftmost, rightmost)) return;
    point.leftmost = leftmost;
    point.rightmost = rightmost;
    point.claimed = true;

    // A timid driver's bounds must not stand in the way of getting there and back.
    for (int step = -DETOUR_WAYPOINTS; step <= DETOUR_WAYPOINTS; ++step) {
        Waypoint& near = waypoints[Wrap(index + step)];
        if (near.claimed) continue;
        near.leftmost = std::min(near.leftmost, leftmost);
        near.rightmost = std::max(near.rightmost, rightmost);
    }
}

bool DrivingLine::CanReach(int index, float leftmost, float rightmost) const {
    for (int step = -DETOUR_WAYPOINTS; step <= DETOUR_WAYPOINTS; ++step) {
        const Waypoint& other = At(index + step);
        // Negative where the two ranges overlap. A claim five waypoints away may lie up to 0.2 * 3
        // * 5 = 3 m to the side; at step 0 the ranges must meet.
        const float gap = std::max(leftmost - other.rightmost, other.leftmost - rightmost);
        if (other.claimed && gap > STEEPEST_DETOUR * SPACING * static_cast<float>(std::abs(step))) return false;
    }
    return true;
}

void DrivingLine::MeasureCurvature() {
    // Over about a kart's turn-in, which irons out what is left of the waypoints' unevenness.
    constexpr int SPAN = 4;
    for (int i = 0; i < std::ssize(waypoints); ++i) {
        const Vector3 in = (At(i).position() - At(i - SPAN).position()).WithY(0.0f);
        const Vector3 out = (At(i + SPAN).position() - At(i).position()).WithY(0.0f);
        // The angle turned, over the mean length of the two chords: 6 degrees with chords of 12 m
        // is 0.105 / 12, or a radius of about 115 m.
        waypoints[i].curvature = Angle(in, out) * Math::DEG_TO_RAD * 2.0f / (in.Magnitude() + out.Magnitude());
    }
}

int DrivingLine::IndexAt(float splineTime) const {
    // Relies on the survey having stored the waypoints in rising spline time. A time past the last
    // one gives the last index.
    const auto ahead = std::ranges::upper_bound(waypoints, splineTime, {}, &Waypoint::splineTime);
    return static_cast<int>(ahead - waypoints.begin()) - 1;
}

Vector3 DrivingLine::PointAhead(int index, Vector3 position, float metres) const {
    Vector3 from = At(index).position();
    // From here on the distance counts from the waypoint: 10 m ahead of a kart 1 m past it becomes
    // 11 m, which ends 2 m into the fourth step of 3 m.
    metres += Dot(position - from, (At(index + 1).position() - from).Normalized());
    while (true) {
        const Vector3 to = At(++index).position();
        if (Distance(from, to) >= metres) return MoveTowards(from, to, std::max(metres, 0.0f));
        metres -= Distance(from, to);
        from = to;
    }
}

float DrivingLine::SpeedLimit(int index, float cornering, float braking) const {
    float squared = std::numeric_limits<float>::infinity();
    for (int step = 0; step < BRAKING_WAYPOINTS; ++step) {
        const float distance = SPACING * static_cast<float>(step);
        // The square of the corner's own speed, plus what braking can shed on the way there. With
        // 20 m/s² of cornering, a curvature of 0.05 allows 20 m/s; 30 m before it, braking at 16
        // m/s², the limit is the root of 400 + 960, about 37 m/s.
        squared = std::min(squared, cornering / At(index + step).curvature + 2.0f * braking * distance);
    }
    return std::sqrt(squared);
}
