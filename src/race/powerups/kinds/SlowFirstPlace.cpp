#include "race/powerups/kinds/SlowFirstPlace.h"

#include "race/powerups/PowerupManager.h"

PowerupBase::Vehicles SlowFirstPlace::AffectedVehicles(VehicleBase& user, const PowerupManager& powerupManager) const {
    const Handle<VehicleBase> leader = powerupManager.GetFirstPlaceVehicle(user);
    // No other kart means an empty list, never an empty handle, because UseItem dereferences each
    // entry.
    return leader ? Vehicles{leader} : Vehicles{};
}
