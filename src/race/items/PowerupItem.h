#pragma once

#include <string>

#include "race/RaceFwd.h"
#include "track/items/TrackItem.h"

class VehicleBase;

/// Base of the track items that can fire a powerup on a kart, or hand it one.
class PowerupItem : public TrackItem {
public:
    void Declare(Fields& fields) override;

    /// The definition to fire for that kart; empty for none.
    [[nodiscard]] virtual Handle<PowerupBase> TryCreatePowerup(VehicleBase& vehicle);

    std::string powerupType;  ///< empty for none

protected:
    [[nodiscard]] static VehicleBase& KartOf(const ITrackCollidable& vehicle);
    void FirePowerupOn(VehicleBase& kart);
};
