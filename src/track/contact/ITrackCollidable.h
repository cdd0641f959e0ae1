#pragma once

#include "engine/math/Vector3.h"
#include "track/TrackFwd.h"

class Transform;

namespace Brumblo::RaceTrack {

/// What the track tells a kart that touches something.
class ITrackCollidable {
public:
    [[nodiscard]] virtual Transform& GetTransform() const = 0;
    /// `correction` would move it clear of the wall, and `trackAt` is the driving direction there. The material is null
    /// where the circuit has no wall piece.
    virtual void OnCollideWithWall(Vector3 correction, Vector3 trackAt, const TrackMaterial* wallMaterial) = 0;
    virtual void OnCollideWithPhysicsTrackItem(TrackItem& item) = 0;

protected:
    ~ITrackCollidable() = default;
};

}  // namespace Brumblo::RaceTrack
