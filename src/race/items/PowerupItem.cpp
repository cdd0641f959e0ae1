/*
 * Shared steps for items that act on karts: finding the kart behind a collision, looking up the
 * powerup by its type and firing it through the PowerupManager.
 */
#include "race/items/PowerupItem.h"

#include "engine/assets/Fields.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/powerups/PowerupBase.h"
#include "race/powerups/PowerupManager.h"

void PowerupItem::Declare(Fields& fields) {
    TrackItem::Declare(fields);
    fields.Add("powerupType", powerupType);
}

Handle<PowerupBase> PowerupItem::TryCreatePowerup(VehicleBase&) {
    return PowerupManager::Instance()->TryGetPowerupFromType(powerupType);
}

// The result is dereferenced unchecked, so the vehicle's object itself must hold a VehicleBase.
VehicleBase& PowerupItem::KartOf(const ITrackCollidable& vehicle) {
    return *vehicle.GetTransform().gameObject().GetComponent<VehicleBase>();
}

// An unknown type gives an empty handle, and then nothing fires.
void PowerupItem::FirePowerupOn(VehicleBase& kart) {
    if (powerupType.empty()) return;
    if (const auto powerup = TryCreatePowerup(kart)) PowerupManager::Instance()->OnVehicleUsedPowerup(kart, *powerup);
}
