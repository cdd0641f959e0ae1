#pragma once

#include "race/RaceControllerSinglePlayer.h"

/// An online round's rules without a room: bots stand in for the other players. It starts and ranks the race as an
/// offline one does, since those need a network, but builds every kart as an online race does, lets the player draft
/// behind the others and helps those behind the leader, so that the round lasts as long as it would online.
class OnlineRules : public RaceControllerSinglePlayer {
public:
    void OnRaceSceneInitialized() override;
    void UpdateCatchupBoost(RacerList& racers, bool allowCatchup) override { ShelterThoseBehind(racers, allowCatchup); }
    [[nodiscard]] bool BuildsOnlineKarts() const override { return true; }
};
