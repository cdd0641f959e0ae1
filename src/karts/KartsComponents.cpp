/*
 * Registers twelve component types with the ComponentRegistry in one function, which keeps no
 * state of its own.
 */
#include "karts/KartsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/animation/UVAnimation.h"
#include "karts/control/VehicleController.h"
#include "karts/dynamics/DraftingEffect.h"
#include "karts/dynamics/VehicleDynamicsBot.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"
#include "karts/dynamics/VehicleEngine.h"
#include "karts/dynamics/VelocitySpin.h"
#include "karts/effects/EffectsManager.h"
#include "karts/effects/SkidMarkSystem.h"
#include "karts/effects/VehicleEffect.h"
#include "karts/sound/EngineSoundSystem.h"

void RegisterKartsComponents() {
    // Types are passed as template arguments, so a new component needs its header included above
    // as well as its name in a list.
    ComponentRegistry::Add<DraftingEffect, VehicleController, VehicleDynamicsBot, VehicleDynamicsPlayer, VehicleEngine,
                           VehicleRaceLogic, VelocitySpin>();
    // These five serve what is seen and heard.
    ComponentRegistry::Add<EffectsManager, EngineSoundSystem, SkidMarkSystem, UVAnimation, VehicleEffect>();
}
