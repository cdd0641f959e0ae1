/*
 * The kart is put together from its parts before the driver is seated in it, and its animator is
 * returned as the way to reach the rest.
 */
#pragma once

#include "karts/animation/VehicleAnimator.h"
#include "karts/assembly/VehicleFactory.h"

/// A kart that cannot drive, with its driver seated.
inline Handle<VehicleAnimator> BuildShowKart() {
    const Handle<GameObject> kart = VehicleFactory::CreateKartFromParts(
        nullptr, {{"sprint_chassis00"}, {"sprint_tires00_front"}, {"sprint_tires00_rear"}, {"engine00"}});
    VehicleFactory::AttachDriverToVehicle(*VehicleFactory::CreateDriverFromPrefab("racer"), *kart);
    return kart->GetComponent<VehicleAnimator>();
}
