#pragma once

#include "race/items/PowerupItem.h"

/// A cone, a barrel or a stack of tyres: the track item above an `Obstacle`. The player's kart knocks it over through
/// physics; this gives it the same knock from the karts that physics does not move.
class PhysicsObstacle : public PowerupItem {
public:
    bool OnCollideWithVehicle(ITrackCollidable& vehicle) override;

private:
    void KnockAway(const VehicleBase& kart) const;
};
