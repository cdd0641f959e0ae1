#pragma once

#include "track/TrackFwd.h"

namespace Brumblo::RaceTrack {

/// A component that builds part of a circuit when a race loads. The builders of a track run in the order in which they
/// sit on its object: the road and the items must come before the edge skirts.
class ITrackEditorUpdatable {
public:
    /// Replaces whatever it built before. `environment` may be null.
    virtual void OnGenerateMesh(const ::Environment* environment) = 0;

protected:
    ~ITrackEditorUpdatable() = default;
};

}  // namespace Brumblo::RaceTrack
