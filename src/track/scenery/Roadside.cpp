/*
 * Foresees gaps to the road, ground heights and track positions from a circuit's centre spline.
 * The constructor samples the spline once; NearestRoad searches those samples and GroundHeight
 * blends them, while the other methods interpolate the spline at a given t. A t from NearestRoad
 * is only as fine as the samples, and ToTrackSpace refines it.
 */
#include "track/scenery/Roadside.h"

#include <algorithm>

#include "track/environment/Heightfield.h"

namespace Brumblo::RaceTrack {
namespace {

constexpr float SAMPLE_STEP = 0.125f;
constexpr float SEGMENT_MARGIN = 0.011f;  ///< of t
constexpr int BISECTIONS = 10;
constexpr float ROAD_INFLUENCE = 30.0f;  ///< metres from the wall at which one sample counts as much as the mean

float SqrDistanceFromAbove(Vector3 a, Vector3 b) {
    return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
}

float GapBeyondWall(const TrackSpline::Transform& frame, Vector3 point) {
    // LeftWall is negative, being measured along `right`. With walls at -6 and 6, a point 10
    // metres to the left has a gap of 4.
    const float wall = Dot((point - frame.pos).WithY(0.0f), frame.right) < 0.0f ? -frame.LeftWall() : frame.RightWall();
    return std::sqrt(SqrDistanceFromAbove(point, frame.pos)) - wall;
}

/// Falls so steeply that a nearer stretch of road all but decides alone.
float Influence(float gap) {
    // A gap of 30 weighs 1, one of 15 weighs 64 and one of 60 a 64th. The floor of 1 avoids a
    // division by zero and covers the negative gaps on the track.
    const float nearness = ROAD_INFLUENCE / std::max(gap, 1.0f), cubed = nearness * nearness * nearness;
    return cubed * cubed;
}

}  // namespace

Roadside::Roadside(const TrackSpline& centre) : centre_(centre) {
    for (float t = 0.0f; t < centre.MaxT(); t += SAMPLE_STEP) samples.push_back(centre.Interpolate(t));
    for (const auto& frame : samples) meanHeight += frame.pos.y / static_cast<float>(samples.size());
}

Roadside::Nearest Roadside::NearestRoad(Vector3 point) const {
    const TrackSpline::Transform* nearest = &samples.front();
    float nearestSqrDistance = HUGE_VALF;
    for (const auto& frame : samples) {
        if (const float sqrDistance = SqrDistanceFromAbove(frame.pos, point); sqrDistance < nearestSqrDistance) {
            nearestSqrDistance = sqrDistance;
            nearest = &frame;
        }
    }
    return {nearest->t, GapBeyondWall(*nearest, point)};
}

float Roadside::GroundHeight(Vector3 point) const {
    // The lap's mean joins in as a sample of weight 1, so it prevails where every stretch of road
    // is far away.
    float sum = meanHeight, weights = 1.0f;
    for (const auto& frame : samples) {
        const float across =
            Math::Clamp(Dot((point - frame.pos).WithY(0.0f), frame.right), frame.LeftWall() - Heightfield::trackMargin,
                        frame.RightWall() + Heightfield::trackMargin);
        const float weight = Influence(GapBeyondWall(frame, point));
        sum += weight * (frame.pos.y + frame.right.y * across);
        weights += weight;
    }
    return sum / weights - Heightfield::trackHeightOffset;
}

float Roadside::CurvatureAt(float t) const {
    const auto before = centre_.Interpolate(t - SAMPLE_STEP), after = centre_.Interpolate(t + SAMPLE_STEP);
    // The dot product is about the sine of the turn between the two headings: 0.1 over 5 metres is
    // a radius of 50.
    return Dot(after.at, before.right) / Distance(before.pos, after.pos);
}

float Roadside::Advance(float t, float distance) const {
    while (true) {
        // With strides of 4 metres, a distance of 10 takes two whole steps and half of a third.
        const float stride = Distance(centre_.InterpolatePos(t), centre_.InterpolatePos(t + SAMPLE_STEP));
        if (stride >= distance) return t + SAMPLE_STEP * distance / stride;
        distance -= stride;
        t += SAMPLE_STEP;
    }
}

Vector3 Roadside::ToTrackSpace(Vector3 point, float t) const {
    float step = SAMPLE_STEP;
    // The steps halve from 0.125, so t moves by less than 0.25 in all and the result stays near
    // the t passed in.
    for (int i = 0; i < BISECTIONS; ++i, step /= 2.0f) {
        const auto frame = centre_.Interpolate(t);
        t += step * Math::Sign(Dot(point - frame.pos, frame.at));
    }
    t = centre_.WrapT(t);
    t = Math::Clamp(t, std::floor(t) + SEGMENT_MARGIN, std::floor(t) + 1.0f - SEGMENT_MARGIN);

    // Far from a sloping road, the least error in t would lift the item or bury it, so its height is solved for.
    const auto frame = centre_.Interpolate(t);
    const float across = Dot(point - frame.pos, frame.right);
    return {across, (point.y - frame.pos.y - frame.right.y * across) / frame.up.y, t};
}

}  // namespace Brumblo::RaceTrack
