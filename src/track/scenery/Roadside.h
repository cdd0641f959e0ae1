#pragma once

#include <vector>

#include "track/TrackSpline.h"

namespace Brumblo::RaceTrack {

/// The land around a circuit, as it can be foreseen from the centre spline before there is any terrain.
/// Distances are metres, seen from above.
class Roadside {
public:
    struct Nearest {
        float t = 0.0f;
        float gap = 0.0f;  ///< beyond the wall; negative on the track
    };

    /// The spline must have nodes, and outlive this.
    explicit Roadside(const TrackSpline& centre);

    [[nodiscard]] const TrackSpline& centre() const { return centre_; }
    [[nodiscard]] Nearest NearestRoad(Vector3 point) const;
    /// That of the verge close to the road, easing to the lap's mean far from it.
    [[nodiscard]] float GroundHeight(Vector3 point) const;
    /// One over the radius; positive where the road turns right.
    [[nodiscard]] float CurvatureAt(float t) const;
    /// The t that lies so much further along the road. It is not wrapped.
    [[nodiscard]] float Advance(float t, float distance) const;
    /// An item's position for a point in the world, on the stretch of road near `t` and well inside a segment.
    [[nodiscard]] Vector3 ToTrackSpace(Vector3 point, float t) const;

private:
    const TrackSpline& centre_;
    std::vector<TrackSpline::Transform> samples;
    float meanHeight = 0.0f;
};

}  // namespace Brumblo::RaceTrack
