/*
 * Counts down to a stored start time on the game clock, and ranks the racers by sorting them and
 * numbering the list from 1.
 */
#include "race/RaceControllerSinglePlayer.h"

#include "engine/scene/Time.h"
#include "race/Racer.h"

namespace {
constexpr double COUNTDOWN_SECONDS = 3.0;
}

void RaceControllerSinglePlayer::SetLocalPlayerReadyForStart() {
    raceStartTime = Time::time() + COUNTDOWN_SECONDS;
}

float RaceControllerSinglePlayer::GetTimeUntilRaceStart() {
    return static_cast<float>(raceStartTime - Time::time());
}

bool RaceControllerSinglePlayer::UpdateRacePositions(RacerList& racers) {
    Racer::SortByProgress(racers);
    bool changed = false;
    for (int position = 1; const auto& racer : racers) {
        // Compared before the new place overwrites the old one.
        changed |= racer->racePosition != position;
        racer->SetRacePosition(position++);
    }
    return changed;
}
