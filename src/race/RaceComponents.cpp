/*
 * Hands the race's component types to the ComponentRegistry in three groups: the director with the
 * tutorial and the cameras, the things found on the track, and the power-ups with their manager.
 * The types are template arguments, so each must be declared by a header included here, directly
 * or through another. A new race component has to join one of these lists for this function to
 * register it.
 */
#include "race/RaceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "race/RaceManager.h"
#include "race/cameras/BackgroundCam.h"
#include "race/cameras/CinematicCamera.h"
#include "race/cameras/RearViewCamera.h"
#include "race/items/BoostPad.h"
#include "race/items/DroppedItem.h"
#include "race/items/Obstacle.h"
#include "race/items/PhysicsObstacle.h"
#include "race/items/Pickup.h"
#include "race/items/SinBob.h"
#include "race/powerups/PowerupManager.h"
#include "race/powerups/kinds/BotCollideWithObstacle.h"
#include "race/powerups/kinds/InertPowerups.h"
#include "race/powerups/kinds/OilSlick.h"
#include "race/powerups/kinds/RainCloud.h"
#include "race/powerups/kinds/SlowFirstPlace.h"
#include "race/powerups/kinds/SpeedBoost.h"
#include "race/powerups/kinds/SpinOut.h"
#include "race/tutorial/Tutorial.h"

void RegisterRaceComponents() {
    ComponentRegistry::Add<RaceManager, Tutorial, ChaseCam, BackgroundCam, CinematicCamera, RearViewCamera>();
    ComponentRegistry::Add<Pickup, TriggerPad, BoostPad, DroppedItem, PhysicsObstacle, Obstacle, SinBob>();
    ComponentRegistry::Add<PowerupManager, SpeedBoost, SpinOut, BotCollideWithObstacle, MechanicalFailure,
                           SlowFirstPlace, RainCloud, OilSlick, Shield, Spanner, SmokeScreen, PickupRandom>();
}
