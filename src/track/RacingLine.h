#pragma once

#include "track/TrackSpline.h"

namespace Brumblo::RaceTrack {

/// The path that bots follow and race distance is measured on: the centre line, smoothed as far as the road allows.
[[nodiscard]] TrackSpline CreateIdealRacingLine(const TrackSpline& centre);

/// Pulls `pos` back to within the left kerb's distance, less `carWidth`, of the centre line near `centreT`.
[[nodiscard]] Vector3 ClampPosToTrack(const TrackSpline& centre, Vector3 pos, float carWidth, float centreT);

}  // namespace Brumblo::RaceTrack
