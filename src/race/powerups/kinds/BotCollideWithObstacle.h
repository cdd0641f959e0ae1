#pragma once

#include "race/powerups/PowerupBase.h"

/// What an obstacle does to a kart that physics cannot push: by chance it spins, or else it stutters.
class BotCollideWithObstacle : public PowerupBase {
public:
    [[nodiscard]] std::string_view PowerupType() const override { return "BotCollideWithObstacle"; }

    void Declare(Fields& fields) override;
    void OnEffectBegin(PowerupEffect& effect) override;
    void OnEffectUpdate(PowerupEffect& effect) override;
    void OnEffectEnd(PowerupEffect& effect) override;

    float steeringMultiplier = 20.0f;
    int percentChanceOfSpin = 50;
    int numSpins = 1;
    bool spinOut = false;  ///< the latest draw, which every running effect of this kind follows
};
