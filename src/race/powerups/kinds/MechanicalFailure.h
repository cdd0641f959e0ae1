#pragma once

#include "race/powerups/PowerupBase.h"

/// Makes the kart's throttle stutter and its steering wander.
class MechanicalFailure : public PowerupBase {
public:
    [[nodiscard]] std::string_view PowerupType() const override { return "MechanicalFailure"; }

    void OnEffectUpdate(PowerupEffect& effect) override;
};
