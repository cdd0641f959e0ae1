#pragma once

#include <string>
#include <vector>

#include "track/TrackFwd.h"

/// What the grid, the racing line, the terrain and the lap counter silently assume of a circuit. Each fault is worded
/// to follow the circuit's name.
namespace CircuitCheck {

/// The faults that leave nothing to build. A circuit that has one is refused when it loads.
[[nodiscard]] std::vector<std::string> FatalFaults(const TrackSpline& centre);

/// Those, and the faults that would show as holes, overlaps, a crooked grid or lost items.
[[nodiscard]] std::vector<std::string> Faults(const RaceTrack& track, const Environment& environment);

}  // namespace CircuitCheck
