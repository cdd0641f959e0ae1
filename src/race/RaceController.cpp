/*
 * Sets each kart's air resistance from its distance behind the leader, by way of a tunable curve.
 */
#include "race/RaceController.h"

#include <algorithm>

#include "karts/dynamics/VehicleBase.h"
#include "race/Racer.h"

namespace {
constexpr float FURTHEST_BEHIND = 1000.0f;  ///< metres
}

void RaceController::ShelterThoseBehind(RacerList& racers, bool allowCatchup) const {
    // The leader is found by place, so places must be up to date. With nobody in first place,
    // every multiplier stays as it was.
    const auto leader = std::ranges::find(racers, 1, &Racer::racePosition);
    if (leader == racers.end()) return;

    for (const auto& racer : racers) {
        float multiplier = 1.0f;
        if (allowCatchup) {
            const float gap = (*leader)->TotalRaceDistanceMetres - racer->TotalRaceDistanceMetres;
            // A racer ahead in metres counts as 0 behind; 1200 counts as 1000.
            racer->DistanceBehindLeader = Math::Clamp(gap, 0.0f, FURTHEST_BEHIND);
            multiplier = airResistanceMultiplierAtDistanceBehindLeader.Evaluate(racer->DistanceBehindLeader);
        }
        if (const auto vehicle = racer->Vehicle()) vehicle->airResistanceMultiplierCatchup = multiplier;
    }
}
