/*
 * Widens the inherited failure from the user to all the others.
 */
#include "race/powerups/kinds/RainCloud.h"

#include "race/powerups/PowerupManager.h"

PowerupBase::Vehicles RainCloud::AffectedVehicles(VehicleBase& user, const PowerupManager& powerupManager) const {
    return powerupManager.GetAllVehicles(user);
}
