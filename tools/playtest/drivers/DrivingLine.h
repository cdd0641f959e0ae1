#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "track/TrackFwd.h"

/// The way round the current circuit that a test driver means to take: as straight as the road allows, through the
/// items that are worth having and clear of those that are not. It is a ring of waypoints a few metres apart.
class DrivingLine {
public:
    /// `roadShare` is how much of the road's width the driver dares to use for cutting corners, 0..1.
    DrivingLine(const RaceTrack& track, float roadShare);

    /// The waypoint that a kart at that time of the centre spline has last passed.
    [[nodiscard]] int IndexAt(float splineTime) const;
    /// The point of the line that lies so many metres ahead of a kart near that waypoint.
    [[nodiscard]] Vector3 PointAhead(int index, Vector3 position, float metres) const;
    /// The speed above which a kart at that waypoint must brake now for some corner ahead. Both limits are in m/s².
    [[nodiscard]] float SpeedLimit(int index, float cornering, float braking) const;

private:
    struct Waypoint {
        float splineTime;
        Vector3 centre, right;
        float leftEdge, rightEdge;  ///< of the road, in metres right of the centre, like the next three
        float leftmost, rightmost;  ///< between which the line must pass
        float offset = 0.0f;
        float curvature = 0.0f;  ///< of the line, 1/m
        bool claimed = false;    ///< by an item

        [[nodiscard]] Vector3 position() const { return centre + right * offset; }
    };

    [[nodiscard]] const Waypoint& At(int index) const { return waypoints[Wrap(index)]; }
    [[nodiscard]] std::size_t Wrap(int index) const;

    void Survey(const TrackSpline& spline, float roadShare);
    void Straighten();
    void SteerClearOf(const TrackItem& hazard);
    void DetourTo(const TrackItem& prize);
    [[nodiscard]] bool CanReach(int index, float leftmost, float rightmost) const;
    void MeasureCurvature();

    std::vector<Waypoint> waypoints;
};
