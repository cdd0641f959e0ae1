#pragma once

#include "track/TrackSpline.h"

namespace Brumblo::RaceTrack {

/// What the track needs of something that moves along it.
class IDynamicTrackObject {
public:
    /// Its t on the centre spline.
    [[nodiscard]] virtual float SplineTime() const = 0;
    /// Its frame on the centre spline.
    [[nodiscard]] virtual const TrackSpline::Transform& TrackMarker() const = 0;
    [[nodiscard]] virtual const TrackSpline::Transform& RacingLineMarker() const = 0;
    [[nodiscard]] virtual Transform& GetTransform() const = 0;
    [[nodiscard]] virtual Vector3 Position() const = 0;

protected:
    ~IDynamicTrackObject() = default;
};

}  // namespace Brumblo::RaceTrack
