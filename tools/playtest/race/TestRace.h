#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/drivers/Skill.h"
#include "playtest/race/FrameMeter.h"
#include "playtest/race/RaceWatcher.h"

/// Which round to race and who drives it. What is left out stays as the round and the profile have it.
struct RaceRequest {
    int round = 1;        ///< as the player counts them, or with `online` in the order of the online rounds
    bool online = false;  ///< under the online rules, against bots at full drive in place of the other players
    Skill skill = Skill::Expert;

    std::string kart;           ///< its save key or whole key; the round takes on its generation
    std::vector<int> pips;      ///< bought of engine, tyres and chassis; one number stands for all three
    std::vector<int> boosters;  ///< to switch on, by their places in the catalogue
    std::string track;          ///< its name in Tracks/; the race is then a plain one, without round items
    std::optional<bool> reverse;
    std::optional<int> laps;
    std::optional<int> opponents;
    std::optional<float> difficulty;  ///< of all bots alike, in percent

    bool waitForBots = false;  ///< after the player's finish, until they have all finished too
    std::string shotsFolder;   ///< for pictures of the grid, the race and the finish
};

struct RaceResult {
    std::string mode, track, kart;
    int karts = 0;
    bool finished = false;
    int position = 0;
    int stars = 0;
    int coins = 0;  ///< picked up
    float raceTime = 0.0f;
    std::vector<float> lapTimes;
    std::vector<float> coinTimes;     ///< the race time at which each was picked up
    std::vector<float> botRaceTimes;  ///< of those that finished, quickest first
    RaceWatcher::Mishaps player, bots;
    std::uint64_t stateHash = 0;
};

/// Enters a round by way of the loading screen, with the tutorial done, and has a test driver race it. One game can run
/// any number of these, one after another. Throws `PlaytestFailure` if the race cannot be had.
RaceResult RunTestRace(PlayedGame& game, const RaceRequest& request, FrameMeter& meter);
RaceResult RunTestRace(PlayedGame& game, const RaceRequest& request);
