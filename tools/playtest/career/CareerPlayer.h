#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/drivers/Skill.h"

class PlayedGame;

/// How one round of a career went.
struct RoundOutcome {
    int round = 0;
    std::string mode, track;
    std::vector<std::string> bought;  ///< before it and between its tries
    int tries = 0;
    int stars = 0;

    // Of the last try.
    std::string kart;
    int position = 0;
    float raceTime = 0.0f;
    int coins = 0, gems = 0;  ///< in hand afterwards
};

/// Plays the career from a new install, by touch. It asks for no ad, booster or skip, and moves on with one star.
/// Throws `PlaytestFailure` when a screen does not lead where it should.
class CareerPlayer {
public:
    static constexpr int MOST_TRIES = 3;

    CareerPlayer(PlayedGame& game, Skill skill) : game(game), skill(skill) {}

    /// From the start menu to the map.
    void PlayTutorial();
    /// The highest round that is open, from the map and back to it.
    RoundOutcome PlayNextRound();

private:
    void ChooseProControls();
    void OpenPreRacePopup();
    void Race();
    void ReturnToMap();
    /// Waits, and meanwhile closes whatever gets in the way: Bix, an ad, the podium.
    void GetTo(const std::function<bool()>& arrived, std::string_view what);
    void TapWhenFree(std::string_view button);
    bool DismissInterruption();

    PlayedGame& game;
    Skill skill;
};
