#pragma once

#include "race/RaceController.h"

/// An offline race: it waits for nobody, counts down on the game clock, and gives no kart any help.
class RaceControllerSinglePlayer : public RaceController {
public:
    void SetLocalPlayerReadyForStart() override;
    [[nodiscard]] bool IsWaitingForOtherPlayers() override { return false; }
    [[nodiscard]] float GetTimeUntilRaceStart() override;
    bool UpdateRacePositions(RacerList& racers) override;
};
