#pragma once

#include "race/powerups/PowerupBase.h"

/// Thrusts the player's kart forwards, and keeps it off the walls meanwhile.
class SpeedBoost : public PowerupBase {
public:
    [[nodiscard]] std::string_view PowerupType() const override { return "SpeedBoost"; }

    void Declare(Fields& fields) override;
    void OnEffectBegin(PowerupEffect& effect) override;
    void OnEffectUpdate(PowerupEffect& effect) override;
    void OnEffectEnd(PowerupEffect& effect) override;

    float boostPower = 140000.0f;  ///< newtons for each second of a frame
    std::string boostParticleEffect = "BoostJet";

private:
    void PlayAttachedSound(VehicleBase& kart) const;
};
