#pragma once

#include "core/CoreFwd.h"
#include "race/RaceFwd.h"

/// What a race does to the player's profile.
namespace RaceSettlement {

struct Outcome {
    int existingStars = 0;  ///< the round's best before this race
    int stars = 0;          ///< of this race
    int award = 0;          ///< coins for the newly earned stars, before any doubling
};

/// Counts the race, and offline uses up one of each booster that is switched on.
void CountStart(PlayerSettings& profile, bool multiplayer);

/// Counts a win, records new stars and pays for them. Saving is left to the results screen.
Outcome SettleSinglePlayer(PlayerSettings& profile, const Round& round, const Racer& player);

/// Pays by the finishing position, counts the win or ends the run of wins, and saves.
void SettleMultiplayer(PlayerSettings& profile, int position);

/// Coins for a finishing position in an online race.
[[nodiscard]] int GetMultiplayerAward(int position);

}  // namespace RaceSettlement
