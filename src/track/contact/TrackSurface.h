#pragma once

#include "track/TrackFwd.h"

class Fields;

namespace Brumblo::RaceTrack {

/// How a piece of ground drives. The default is smooth asphalt.
struct TrackSurface {
    float dragMultiplier = 1.0f;      ///< scales the rolling resistance
    float frictionMultiplier = 1.0f;  ///< scales the tyres' grip
    float wheelSpinDamping = 0.0f;    ///< the share a second by which the driven wheels are drawn to the road's speed
    float bumpiness = 0.0f;           ///< metres that a bump lifts a wheel, at most
    float bumpLength = 0.0f;          ///< bumps per metre

    /// `bumpLength` is not compared.
    [[nodiscard]] bool operator==(const TrackSurface& other) const;

    /// The result has no `bumpLength`.
    [[nodiscard]] static TrackSurface Lerp(const TrackSurface& from, const TrackSurface& to, float t);
    /// What a kart feels with a wheel on each.
    [[nodiscard]] static TrackSurface GetCombinedSurfaceProperties(const TrackSurface& a, const TrackSurface& b);

    void Declare(Fields& fields);
};

}  // namespace Brumblo::RaceTrack
