#pragma once

#include "engine/scene/Component.h"
#include "race/RaceFwd.h"

class VehicleBase;

/// A powerup at work on one kart, for a span of race time. Its object hangs below the kart, and goes with it.
class PowerupEffect : public Component {
public:
    /// It begins with its first frame.
    static Handle<PowerupEffect> CreateAttachedEffect(VehicleBase& vehicle, PowerupBase& powerup, float effectTime);

    [[nodiscard]] float TimeRemaining() const { return effectTime - currentTime; }

    Handle<VehicleBase> attachedVehicle;
    float currentTime = 0.0f;  ///< seconds since it began
    float effectTime = 0.0f;   ///< seconds in all
    Handle<PowerupBase> powerup;

private:
    void Start() override;
    void Update() override;
};
