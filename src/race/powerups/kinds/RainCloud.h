#pragma once

#include "race/powerups/kinds/MechanicalFailure.h"

/// A mechanical failure for every other kart.
class RainCloud : public MechanicalFailure {
public:
    [[nodiscard]] std::string_view PowerupType() const override { return "RainCloud"; }

private:
    [[nodiscard]] Vehicles AffectedVehicles(VehicleBase& user, const PowerupManager& powerupManager) const override;
};
