#pragma once

#include "race/powerups/kinds/MechanicalFailure.h"

/// A mechanical failure for the best placed of the other karts.
class SlowFirstPlace : public MechanicalFailure {
public:
    [[nodiscard]] std::string_view PowerupType() const override { return "SlowFirstPlace"; }

private:
    [[nodiscard]] Vehicles AffectedVehicles(VehicleBase& user, const PowerupManager& powerupManager) const override;
};
