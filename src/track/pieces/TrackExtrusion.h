#pragma once

#include <optional>

#include "track/pieces/TrackCrossSection.h"

namespace Brumblo::RaceTrack {

/// A profile in its place across the road.
struct TrackExtrusion {
    std::shared_ptr<const TrackCrossSection> crossSection;
    bool mirror = false;
    bool useCollision = false;
    /// Replace the position and anchor of the first and the last vertex, so that it meets its neighbour exactly.
    std::optional<TrackCrossSection::Vert> weldFirst;
    std::optional<TrackCrossSection::Vert> weldLast;

    /// Mirrored and welded, left to right.
    [[nodiscard]] std::vector<TrackCrossSection::Vert> Verts() const;
    /// Turns the bounds of one of the profile's groups into indices of `Verts`.
    void CorrectVertIndicesForMirror(int& firstVert, int& lastVert) const;
};

}  // namespace Brumblo::RaceTrack
