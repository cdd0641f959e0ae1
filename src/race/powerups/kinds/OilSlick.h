#pragma once

#include "race/powerups/PowerupBase.h"

/// Leaves a slick behind the kart for the others to spin on.
class OilSlick : public PowerupBase {
public:
    [[nodiscard]] std::string_view PowerupType() const override { return "OilSlick"; }

    void UseItem(VehicleBase& launchingVehicle, PowerupManager& powerupManager) override;
    static void LaunchProjectile(VehicleBase& launchingVehicle);
};
