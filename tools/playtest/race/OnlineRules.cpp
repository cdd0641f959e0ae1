#include "playtest/race/OnlineRules.h"

#include "core/util/GameObjectExtensions.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/dynamics/DraftingEffect.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/RaceManager.h"

// Online only the other players' karts leave a wake, and only the player's own kart feels one.
void OnlineRules::OnRaceSceneInitialized() {
    for (const auto& racer : RaceManager::Instance().Racers) {
        if (racer->IsLocalHuman()) {
            if (const auto vehicle = racer->Vehicle()) vehicle->EnableDrafting = true;
        } else if (racer->RaceLogic()) {
            GameObjectExtensions::EnsureComponent<DraftingEffect>(racer->RaceLogic()->gameObject());
        }
    }
}
