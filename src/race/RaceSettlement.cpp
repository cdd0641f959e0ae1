#include "race/RaceSettlement.h"

#include <array>

#include "core/catalogue/Booster.h"
#include "core/profile/PlayerSettings.h"
#include "core/rounds/Round.h"
#include "core/save/GameSaver.h"
#include "engine/audio/AudioController.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "race/RaceManager.h"

namespace RaceSettlement {
namespace {

/// From first place down; every later place pays as the last of these.
constexpr std::array CoinAwards{60, 30, 25, 20, 15, 10};

void Pay(PlayerSettings& profile, int coins) {
    // The counter stays behind, for the results screen to count the gain up.
    UICurrencyDisplay::ignoreChanges = true;
    profile.AddCoins(coins, true);
}

}  // namespace

void CountStart(PlayerSettings& profile, bool multiplayer) {
    if (multiplayer) {
        ++profile.multiplayerRaceCount;
        return;
    }
    ++profile.singleplayerRaceCount;
    for (const auto& booster : profile.boosters) booster->Use();
}

Outcome SettleSinglePlayer(PlayerSettings& profile, const Round& round, const Racer& player) {
    if (player.racePosition == 1 && round.numberOfOpponents > 0 && !profile.tutorialActive) {
        ++profile.singleplayer1stPlaceCount;
    }

    RoundSaveData* record = profile.GetRoundData(&round);
    Outcome outcome{.existingStars = record ? record->stars() : 0,
                    .stars = RaceManager::GetAwardedStars(round, player)};
    if (record && outcome.stars > outcome.existingStars) {
        outcome.award = RaceManager::GetAwardCoins(round.starRewards, outcome.existingStars, outcome.stars);
        record->SetStars(outcome.stars);
        AudioController::Play("win_race");
    }
    Pay(profile, outcome.award);
    return outcome;
}

void SettleMultiplayer(PlayerSettings& profile, int position) {
    Pay(profile, GetMultiplayerAward(position));

    const bool won = position == 1;
    AudioController::Play(won ? "win_race" : "finish_race");
    if (won) ++profile.multiplayerWinsCount;
    profile.SetHattrickCounter(won ? profile.hattrickCounter() + 1 : 0);
    // The win and the run of wins go into this save with the coins: a game that ends during the parade keeps them.
    GameSaver::SoftSave();
}

int GetMultiplayerAward(int position) {
    return CoinAwards[Math::Clamp<int>(position, 1, CoinAwards.size()) - 1];
}

}  // namespace RaceSettlement
