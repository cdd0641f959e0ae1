#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "race/RaceFwd.h"

class VehicleBase;

/// The race scene's powerup definitions by type. It makes them afresh from the templates in Powerups/, as its children.
class PowerupManager : public Component {
public:
    /// The last one created; empty outside a race.
    [[nodiscard]] static const Handle<PowerupManager>& Instance();

    /// Empty, with a warning, for an unknown type.
    [[nodiscard]] Handle<PowerupBase> TryGetPowerupFromType(std::string_view powerupType) const;

    /// Hands the kart that powerup to carry. False when it carries one already.
    bool OnVehicleCollectedPowerup(VehicleBase& vehicle, std::string_view powerupType) const;
    /// Fires it. True when it was used up, as all kinds are.
    bool OnVehicleUsedPowerup(VehicleBase& vehicle, PowerupBase& powerup);

    /// The best placed of the other karts; empty when there is none.
    [[nodiscard]] Handle<VehicleBase> GetFirstPlaceVehicle(const VehicleBase& excludeVehicle) const;
    [[nodiscard]] std::vector<Handle<VehicleBase>> GetAllVehicles(const VehicleBase& excludeVehicle) const;

private:
    void OnCreate() override;

    std::map<std::string, Handle<PowerupBase>, std::less<>> powerups;
};
