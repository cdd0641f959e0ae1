#pragma once

#include "karts/KartsFwd.h"

/// Steers by any amount with keys that are only up or down, as people do: in taps, no shorter than a finger makes them.
class KeyTapper {
public:
    /// The steering key to hold for the coming frame: -1, 0 or 1. `wanted` is -1..1 of full lock.
    [[nodiscard]] int Tap(const VehicleBase& kart, float wanted, float seconds);

private:
    int held = 0;
    float sinceChange = 0.0f;
    float owed = 0.0f;  ///< steering that was wanted and not given, in seconds of full lock
};
