#pragma once

#include "core/CoreFwd.h"
#include "engine/scene/GameObject.h"

/// Turns a kart of the catalogue, with its upgrades and cosmetics, into a finished kart.
namespace VehicleFactoryDataAdapter {

/// What the kart is wanted for. The defaults give a showroom model, which cannot drive.
struct Options {
    bool createRaceComponents = false;
    bool useDynamics = false;  ///< the player's rigid-body model, in place of the bots' kinematic one
    bool freshTyres = false;
    int raceNumber = 0;
    bool useMultiplayerSettings = false;  ///< the set-up that all karts share online
    bool blackout = false;                ///< a silhouette, for a kart that is still locked
};

/// Empty, with a warning, when its set-up or chassis is missing. `parent` may be null.
Handle<GameObject> CreateKartFromData(Transform* parent, const KartData& kart, const Options& options);

/// Squeezes the three upgrade settings into narrow ranges, so that online any kart can win.
void GetUpgradesForMultiplayer(float& engine, float& grip, float& chassis);

}  // namespace VehicleFactoryDataAdapter
