/*
 * Applies the failure anew in every update while the effect lasts.
 */
#include "race/powerups/kinds/MechanicalFailure.h"

#include "karts/dynamics/VehicleBase.h"
#include "race/powerups/PowerupEffect.h"

void MechanicalFailure::OnEffectUpdate(PowerupEffect& effect) {
    effect.attachedVehicle->ApplyMechanicalFailure();
}
