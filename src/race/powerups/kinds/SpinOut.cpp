/*
 * Holds a kart in a spin for the length of the effect, turned either by an animation clip or by
 * the spin the kart applies itself.
 */
#include "race/powerups/kinds/SpinOut.h"

#include "engine/assets/Fields.h"
#include "karts/animation/VehicleAnimator.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/powerups/PowerupEffect.h"

namespace {
constexpr int SPINS_WITHOUT_CLIP = 4;
}

void SpinOut::Declare(Fields& fields) {
    PowerupBase::Declare(fields);
    fields.Add("steeringMultiplier", steeringMultiplier);
    fields.Add("useAnimatedEvent", useAnimatedEvent);
}

void SpinOut::OnEffectBegin(PowerupEffect& effect) {
    if (const auto animator = effect.attachedVehicle->Animator(); animator && useAnimatedEvent)
        animator->PlaySpinoutEvent();
}

void SpinOut::OnEffectUpdate(PowerupEffect& effect) {
    // With the clip the kart is asked for 0 spins, or it would be turned twice over.
    const int numSpins = useAnimatedEvent ? 0 : SPINS_WITHOUT_CLIP;
    // The time left shrinks with each update: 0.5 seconds into a 2 second effect it is 1.5.
    effect.attachedVehicle->ApplySpinOut(effectTime, effect.TimeRemaining(), steeringMultiplier, numSpins);
}

void SpinOut::OnEffectEnd(PowerupEffect& effect) {
    effect.attachedVehicle->ResetAllEffects();
}
