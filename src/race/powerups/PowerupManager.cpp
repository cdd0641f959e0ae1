/*
 * Keeps one powerup definition for each type and answers the questions that items and powerups ask
 * during a race. Items look definitions up by name, then either store one on a kart to carry or
 * fire it at once. Firing goes to the definition's UseItem, which gets this manager back so that
 * it can ask for the other karts.
 */
#include "race/powerups/PowerupManager.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/loading/Template.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/RaceManager.h"
#include "race/powerups/PowerupBase.h"

namespace {
Handle<PowerupManager> instance;
}

const Handle<PowerupManager>& PowerupManager::Instance() {
    return instance;
}

// The definitions are instantiated below this transform, so they belong to this object. A template
// that gives no PowerupBase is passed over without a message.
void PowerupManager::OnCreate() {
    instance = this;
    for (const auto& source : Assets::LoadAll<Template>("Powerups")) {
        const Handle<GameObject> object = source->Instantiate(&transform());
        const Handle<PowerupBase> powerup = object ? object->GetComponent<PowerupBase>() : nullptr;
        // emplace keeps the first entry when the type is taken, and a second definition ends the
        // loading there with an error.
        if (!powerup || powerups.emplace(powerup->PowerupType(), powerup).second) continue;
        Log::Error("Powerups/{}: there is a definition of {} already; remove one of them", source->name(),
                   powerup->PowerupType());
        return;
    }
}

Handle<PowerupBase> PowerupManager::TryGetPowerupFromType(std::string_view powerupType) const {
    // The map compares with std::less<>, so the lookup needs no temporary string.
    if (const auto found = powerups.find(powerupType); found != powerups.end()) return found->second;
    Log::Warning("No powerup definition found for {}!", powerupType);
    return {};
}

// Also false for an unknown type or a kart without VehicleRaceLogic. The caller then leaves the
// item where it is, and nothing has changed on the kart.
bool PowerupManager::OnVehicleCollectedPowerup(VehicleBase& vehicle, std::string_view powerupType) const {
    const Handle<PowerupBase> powerup = TryGetPowerupFromType(powerupType);
    const auto logic = vehicle.GetComponent<VehicleRaceLogic>();
    if (!powerup || !logic || logic->carriedPowerup) return false;
    logic->carriedPowerup = powerup;
    return true;
}

// Leaves carriedPowerup alone, as pads and obstacles also fire through here without the kart
// carrying anything.
bool PowerupManager::OnVehicleUsedPowerup(VehicleBase& vehicle, PowerupBase& powerup) {
    powerup.UseItem(vehicle, *this);
    return true;
}

Handle<VehicleBase> PowerupManager::GetFirstPlaceVehicle(const VehicleBase& excludeVehicle) const {
    const Racer* leader = nullptr;
    for (const auto& racer : RaceManager::Instance().Racers) {
        const Handle<VehicleBase> kart = racer->Vehicle();
        // The lowest racePosition wins, and on a tie the earlier racer in the list. With karts at
        // 3, 1 and 2 and the one at 1 excluded, the result is the kart at 2. Racers without a kart
        // are passed over.
        if (kart && kart != &excludeVehicle && (!leader || racer->racePosition < leader->racePosition))
            leader = racer.get();
    }
    return leader ? leader->Vehicle() : nullptr;
}

std::vector<Handle<VehicleBase>> PowerupManager::GetAllVehicles(const VehicleBase& excludeVehicle) const {
    std::vector<Handle<VehicleBase>> karts;
    for (const auto& racer : RaceManager::Instance().Racers) {
        if (const Handle<VehicleBase> kart = racer->Vehicle(); kart && kart != &excludeVehicle) karts.push_back(kart);
    }
    return karts;
}
