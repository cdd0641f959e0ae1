#pragma once

#include "race/powerups/PowerupBase.h"

/// Spins the kart round, with no throttle and little steering.
class SpinOut : public PowerupBase {
public:
    [[nodiscard]] std::string_view PowerupType() const override { return "SpinOut"; }

    void Declare(Fields& fields) override;
    void OnEffectBegin(PowerupEffect& effect) override;
    void OnEffectUpdate(PowerupEffect& effect) override;
    void OnEffectEnd(PowerupEffect& effect) override;

    float steeringMultiplier = 0.3f;
    bool useAnimatedEvent = true;  ///< the spin-out clip turns the kart, instead of the effect
};
