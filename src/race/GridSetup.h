#pragma once

#include <memory>
#include <vector>

#include "core/CoreFwd.h"
#include "engine/base/Handle.h"
#include "race/RaceFwd.h"

class GameObject;
class VehicleBase;

/// Builds the karts of one race on the current track, and equips each for whoever drives it.
class GridSetup {
public:
    GridSetup(const Round& round, int numRacers, bool multiplayer);

    /// Call it in grid order: each bot is a little slower than the one before. False when something is missing, which
    /// leaves the racer without a kart.
    bool SetupRacer(Racer& racer, int racePosition);

private:
    [[nodiscard]] Handle<GameObject> BuildKart(const Racer& racer) const;
    void SetupLocalHumanRacer(const Racer& racer, VehicleBase& vehicle) const;
    void SetupBotRacer(GameObject& kart);
    void SetupRemoteRacer(const Racer& racer, GameObject& kart) const;
    void SetupCameras(const Racer& racer, VehicleBase& vehicle) const;
    [[nodiscard]] bool IsNewTiresBoosterActive() const;
    /// Those that are switched on; none online.
    [[nodiscard]] std::vector<std::shared_ptr<Booster>> ActiveBoosters() const;

    const Round& round;
    bool multiplayer;
    float difficultyDecreasePerBot;
    int botIndex = 0;  ///< of the next bot to be seated, from 0
};
