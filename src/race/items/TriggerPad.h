#pragma once

#include "race/items/PowerupItem.h"

/// Fires its powerup on every kart that drives onto it, and stays.
class TriggerPad : public PowerupItem {
public:
    bool OnCollideWithVehicle(ITrackCollidable& vehicle) override {
        FirePowerupOn(KartOf(vehicle));
        return false;
    }
};
