#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "race/RaceFwd.h"

/// Answers the questions on which offline and online races differ. One a race, on the race director's object.
class RaceController : public Component {
public:
    /// Every kart has been built.
    virtual void OnRaceSceneInitialized() {}
    virtual void SetLocalPlayerReadyForStart() = 0;
    /// Holds the race back from the starting grid.
    [[nodiscard]] virtual bool IsWaitingForOtherPlayers() = 0;
    /// Seconds; the race starts at 0.
    [[nodiscard]] virtual float GetTimeUntilRaceStart() = 0;
    /// The race is over, or was left.
    virtual void OnLobbyEntered() {}
    /// True when any position changed. May reorder the list.
    virtual bool UpdateRacePositions(RacerList& racers) = 0;
    /// `racer` is crossing the finishing line, and keeps whatever position it has once it is over.
    virtual void PlaceFinisher(Racer& /*racer*/, const RacerList& /*racers*/) {}
    /// Helps the karts behind the leader, in races that do.
    virtual void UpdateCatchupBoost(RacerList& /*racers*/, bool /*allowCatchup*/) {}
    /// Every kart takes the shared online set-up, with its upgrades squeezed together, and no boosters.
    [[nodiscard]] virtual bool BuildsOnlineKarts() const { return false; }

    /// By metres behind the leader: the leader drives into a headwind, and a straggler through almost no air.
    Curve airResistanceMultiplierAtDistanceBehindLeader{{
        {0.0f, 1.5f, -0.08f, -0.08f},
        {6.0f, 0.85f, -0.0228f, -0.0228f},
        {50.0f, 0.28f, -0.0036f, -0.0036f},
        {300.0f, 0.01f, 0.0f, 0.0f},
    }};
    double raceStartTime = 0.0;  ///< on the game clock, or online on the network clock

protected:
    /// The online catch-up: each racer learns how far it is behind the leader, and shelters from the air by that.
    /// Without `allowCatchup` everybody drives in still air again.
    void ShelterThoseBehind(RacerList& racers, bool allowCatchup) const;
};
