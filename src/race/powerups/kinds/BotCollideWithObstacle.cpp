/*
 * Draws once, as the effect begins, whether the kart spins or stutters, then applies that outcome
 * again in every update until the effect ends.
 */
#include "race/powerups/kinds/BotCollideWithObstacle.h"

#include "engine/assets/Fields.h"
#include "engine/math/GlobalRandom.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/powerups/PowerupEffect.h"

void BotCollideWithObstacle::Declare(Fields& fields) {
    PowerupBase::Declare(fields);
    fields.Add("steeringMultiplier", steeringMultiplier);
    fields.Add("percentChanceOfSpin", percentChanceOfSpin);
    fields.Add("numSpins", numSpins);
}

void BotCollideWithObstacle::OnEffectBegin(PowerupEffect&) {
    // A chance of 0 never spins. The draw is stored on the shared definition, so a new one also
    // switches the effects that are already running.
    spinOut = GlobalRandom::Range(0, 100) < percentChanceOfSpin;
}

void BotCollideWithObstacle::OnEffectUpdate(PowerupEffect& effect) {
    if (spinOut) {
        effect.attachedVehicle->ApplySpinOut(effectTime, effect.TimeRemaining(), steeringMultiplier, numSpins);
    } else {
        effect.attachedVehicle->ApplyMechanicalFailure();
    }
}

void BotCollideWithObstacle::OnEffectEnd(PowerupEffect& effect) {
    // Runs after either outcome, since both leave their mark through the kart's effects.
    effect.attachedVehicle->ResetAllEffects();
}
