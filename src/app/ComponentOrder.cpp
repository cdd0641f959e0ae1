#include "app/ComponentOrder.h"

#include "core/CoreComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "karts/KartsComponents.h"
#include "menus/MenusComponents.h"
#include "menus/shop/ShopComponents.h"
#include "online/OnlineComponents.h"
#include "race/RaceComponents.h"
#include "services/ServicesComponents.h"
#include "track/TrackComponents.h"
#include "ui/UIComponents.h"
#include "ui/hud/HudComponents.h"

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterTrackComponents();
    RegisterRaceComponents();
    RegisterHudComponents();
    RegisterKartsComponents();
    RegisterUIComponents();
    RegisterMenusComponents();
    RegisterShopComponents();
    RegisterOnlineComponents();
    RegisterServicesComponents();
    ComponentRegistry::SetOrder(
        // Before all others:
        {
            "GameManager",
            "MultiplayerDispatcher",
            "RaceManager",
            // A kart learns where it is, then what its driver wants; its model and the powerups may overrule that.
            "VehicleRaceLogic",
            "VehicleController",
            "VehicleNetworkSync",
            "VehicleDynamicsPlayer",
            "VehicleDynamicsBot",
            "TrackCollider",
            "VehicleEngine",
        },
        // After all others:
        {
            "PlayerVehicleEffects",  // powerups name its jet
            "ChaseCam",
            "CinematicCamera",
            "BackgroundCam",
            "MarkerUI",
            // They measure how far they have moved, so whatever carries them moves first.
            "Camera",
            "ParticleSystem",
        });
}
