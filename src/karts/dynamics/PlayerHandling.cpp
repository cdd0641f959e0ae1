/*
 * Binds the handling figures and grip curves of the player's kart to the named fields they are
 * tuned by.
 */
#include "karts/dynamics/PlayerHandling.h"

#include "engine/assets/Fields.h"

void PlayerHandling::Declare(Fields& fields) {
    fields.Add("airDragCoefficient", airDragCoefficient);
    fields.Add("rollingResistanceCoefficient", rollingResistanceCoefficient);
    fields.Add("rollingResistanceForce", rollingResistanceForce);
    fields.Add("maxBrakeTorque", maxBrakeTorque);
    fields.Add("frontMaxLateralGripForce", frontMaxLateralGripForce);
    fields.Add("rearMaxLateralGripForce", rearMaxLateralGripForce);
    fields.Add("rearMaxLongitudinalGripForce", rearMaxLongitudinalGripForce);
    // The three grip curves have no default shape in the struct, so they are required, unlike the
    // figures around them.
    fields.Require("frontLateralGrip", frontLateralGrip);
    fields.Require("rearLateralGrip", rearLateralGrip);
    fields.Require("rearLongitudinalGrip", rearLongitudinalGrip);
    fields.Add("wheelGLoadingEffectScale", wheelGLoadingEffectScale);
    fields.Add("magicSteeringForce", magicSteeringForce);
    fields.Add("maxSpeedForSteer", maxSpeedForSteer);
    // This curve may be left out, because the steering limit is off while maxSpeedForSteer keeps
    // its default of 0.
    fields.Add("speedToSteeringLock", speedToSteeringLock);
    fields.Add("autoCounterSteer", autoCounterSteer);
    fields.Add("antiSpinMax", antiSpinMax);
    fields.Add("stickToGround", stickToGround);
}
