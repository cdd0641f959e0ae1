/*
 * Checks how a finished race is turned into stars, coins, wins and places, and how racers are
 * ordered, timed and named. Rounds and racers are built by hand and handed straight to the rules,
 * so no race is driven. The tests of the rules walk tables of cases and stream a case's values
 * into the failure message. Tests that settle a race, complete laps or record progress construct a
 * TestEngine first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/profile/PlayerSettings.h"
#include "core/rounds/Round.h"
#include "core/util/floatExtensions.h"
#include "race/RaceManager.h"
#include "race/RaceSettlement.h"
#include "support/TestEngine.h"

namespace {

using Mode = Round::Mode;
using RaceState = Racer::RaceState;

// A racer left at NOT_FINISHED has no finish time, and may still be in the Finished state: the two
// are set apart on purpose, to build the gap that the ordering test needs.
std::shared_ptr<Racer> RacerAt(int position, RaceState state, float progress, double finishTime = Racer::NOT_FINISHED) {
    auto racer = std::make_shared<Racer>();
    racer->racePosition = position;
    racer->State = state;
    racer->EncodedRaceProgress = progress;
    racer->RaceFinishTime = finishTime;
    return racer;
}

TEST(RaceRules, StarsFollowTheHighestObjectiveThatIsMet) {
    struct Case {
        Mode mode;
        std::array<float, 3> objectives;
        float result;  ///< the place, the race time and the coins alike
        int stars;
    };
    // The highest goal that is met decides, even if lower ones are missed: third place against {1,
    // 2, 3} earns three stars. Places and coins are held against the whole part of a goal, so 20
    // coins meet 20.9 and third place misses 2.9. Beating the clock counts what is left of the 60
    // seconds: 50 leaves 10 and earns two stars, 60 leaves nothing.
    for (const auto& [mode, objectives, result, stars] : {
             Case{Mode::Conventional, {3, 2, 1}, 4, 0},
             Case{Mode::Conventional, {3, 2.9f, 1}, 3, 1},
             Case{Mode::Multiplayer, {3, 2, 1}, 1, 3},
             Case{Mode::Conventional, {1, 2, 3}, 3, 3},
             Case{Mode::QualifyTime, {70, 61, 50}, 61.004f, 2},
             Case{Mode::ObstacleCourse, {70, 61, 50}, 61.006f, 1},
             Case{Mode::QualifyTime, {70, 61.12f, 50}, 61.125f, 2},
             Case{Mode::CollectCoins, {10, 20.9f, 30}, 20, 2},
             Case{Mode::BeatTheClock, {1, 10, 20}, 50, 2},
             Case{Mode::BeatTheClock, {1, 10, 20}, 60, 0},
             Case{Mode::PracticeLaps, {3, 2, 1}, 1, 0},
         }) {
        Round round;
        round.mode = mode;
        round.starObjectives = objectives;
        round.countDownTime = 60.0f;
        Racer racer;
        // One number fills the three fields, and the mode picks the one that counts. The cast
        // drops the fraction, so 61.004 stays exact only as a time.
        racer.racePosition = racer.NumCoinsCollected = static_cast<int>(result);
        racer.TotalRaceTime = result;
        EXPECT_EQ(RaceManager::GetAwardedStars(round, racer), stars) << static_cast<int>(mode) << " with " << result;
    }
}

TEST(RaceRules, ATimeEarnsItsStarExactlyWhenItReadsAsNoMoreThanTheGoal) {
    struct Case {
        float time, goal;
        const char* text;
        bool earned;
    };
    // Times whose hundredths fall on or next to a half, where rounding in another way would tell them apart.
    for (const auto& [time, goal, text, earned] : {
             Case{84.505f, 84.5f, "1'24\"50", true},
             Case{59.995f, 59.99f, "0'59\"99", true},
             Case{64.125f, 64.12f, "1'04\"12", true},
             Case{64.135f, 64.13f, "1'04\"14", false},
             Case{61.006f, 61.0f, "1'01\"01", false},
         }) {
        Round round;
        round.mode = Mode::QualifyTime;
        // No positive time is within a goal of zero, so the answer is one star or none.
        round.starObjectives = {goal, 0.0f, 0.0f};
        Racer racer;
        racer.TotalRaceTime = time;
        // The same time is both printed and judged, which ties the two roundings together. 64.125
        // is an exact half in binary and reads as 12, the even neighbour; 64.135f is stored
        // slightly above its half and reads as 14.
        EXPECT_EQ(floatExtensions::FormatTimeWithDecimals(time), text) << time;
        EXPECT_EQ(RaceManager::GetAwardedStars(round, racer), earned ? 1 : 0) << time << " against " << goal;
    }
}

TEST(RaceRules, OnlyNewStarsPay) {
    struct Case {
        int existing, earned, coins;
    };
    // Star by star the pay is 10, 20 and 30: going from one star to three pays 20 + 30 = 50. Doing
    // worse than before pays nothing rather than taking coins back.
    for (auto [existing, earned, coins] : {Case{0, 3, 60}, {1, 3, 50}, {1, 2, 20}, {2, 2, 0}, {3, 3, 0}, {2, 1, 0}}) {
        EXPECT_EQ(RaceManager::GetAwardCoins(std::array{10, 20, 30}, existing, earned), coins) << existing << earned;
    }
}

TEST(RaceRules, OnlinePlacesPayLessDownToTenCoins) {
    for (auto [place, coins] : {std::pair{1, 60}, {2, 30}, {5, 15}, {6, 10}, {14, 10}}) {
        EXPECT_EQ(RaceSettlement::GetMultiplayerAward(place), coins) << place;
    }
}

TEST(RaceRules, OnlyFirstPlaceAgainstRivalsOutsideTheTutorialCountsAsAWin) {
    struct Case {
        int place, opponents;
        bool tutorial;
        int wins;
    };
    for (auto [place, opponents, tutorial, wins] :
         {Case{1, 5, false, 1}, {2, 5, false, 0}, {1, 0, false, 0}, {1, 5, true, 0}}) {
        // Made anew for each case, so the count holds this race alone.
        TestEngine engine;
        PlayerSettings profile;
        profile.tutorialActive = tutorial;
        Round round;
        round.numberOfOpponents = opponents;
        Racer player;
        player.racePosition = place;
        RaceSettlement::SettleSinglePlayer(profile, round, player);
        EXPECT_EQ(profile.singleplayer1stPlaceCount, wins)
            << "place " << place << " of " << opponents + 1 << (tutorial ? " in the tutorial" : "");
    }
}

TEST(Racer, RaceOrderIsTheSameFromAnyOrderEvenWhileAFinishTimeIsMissing) {
    // By position and progress alone, the last three would each be ahead of another.
    const RacerList expected{
        RacerAt(1, RaceState::Finished, 3.0f, 80.0), RacerAt(2, RaceState::Finished, 3.1f, 80.0),
        RacerAt(3, RaceState::Racing, 3.0f, 81.0),   RacerAt(5, RaceState::Finished, 3.0f),
        RacerAt(6, RaceState::Racing, 2.1f),         RacerAt(4, RaceState::Racing, 2.0f),
    };
    RacerList order = expected;
    // Sorts the pointers by address. next_permutation reports false when it wraps round to the
    // lowest order, so starting there visits all 6! = 720 orders.
    std::ranges::sort(order);
    do {
        RacerList sorted = order;
        Racer::SortByProgress(sorted);
        ASSERT_EQ(sorted, expected);
    } while (std::ranges::next_permutation(order).found);
}

TEST(Racer, ThoseThatAreLevelKeepTheirOrder) {
    RacerList level;
    // Positions run backwards, from 40 to 1, so a sort that fell back on them would show. Forty
    // racers matter too: an unstable sort often keeps the order of a short list by chance.
    for (int i = 0; i < 40; ++i) level.push_back(RacerAt(40 - i, RaceState::Racing, 1.0f));
    RacerList racers = level;
    // The leader is added last, so that the sort has something to move past the forty.
    racers.push_back(RacerAt(41, RaceState::Racing, 2.0f));
    Racer::SortByProgress(racers);
    EXPECT_EQ(RacerList(racers.begin() + 1, racers.end()), level);
}

TEST(Racer, TimesEveryLapButTheRunToTheLine) {
    TestEngine engine;
    Racer racer;
    // The first crossing, after 2 s, is the run to the line: it is neither kept as a lap nor a
    // best. Equalling the best of 40 s counts as a best again.
    for (auto [seconds, best] : {std::pair{2.0f, false}, {40.0f, true}, {41.0f, false}, {40.0f, true}}) {
        racer.CurrentLapTime = seconds;
        EXPECT_EQ(racer.OnLapCompleted(), best) << "lap " << racer.CurrentLap;
    }
    EXPECT_EQ(racer.LapTimes, (std::vector{40.0f, 41.0f, 40.0f}));
    // Progress counts the run to the line as well, hence four and not three.
    EXPECT_EQ(racer.EncodedRaceProgress, 4.0f);
}

TEST(Racer, OnlineHistoryKeepsThreeSecondsAndTheEarliestFinish) {
    TestEngine engine;
    RaceManager::Instance().currentRoundInfo = std::make_shared<Round>();
    RaceManager::Instance().currentRoundInfo->numberOfLaps = 1;
    Racer racer;
    // With one lap to race, reaching lap 2 at second 5 is the finish, and the report at second 6
    // must not move it. The front of the history is then 6 - 3 = 3.
    for (int second = 0; second <= 6; ++second) racer.RegisterRaceProgress(second, second < 5 ? 1 : 2, 0.0f);
    EXPECT_EQ(racer.progressMap.front().time, 3.0);
    EXPECT_EQ(racer.RaceFinishTime, 5.0);

    racer.RegisterRaceProgress(100.0, 2, 0.0f);
    // Age alone would leave just the newest entry; three are kept whatever their age.
    EXPECT_EQ(racer.progressMap.size(), 3u);
}

TEST(Racer, NobodyElseIsCalledMe) {
    EXPECT_EQ(Racer::GetSanitizedName("me", false), "Opponent");
    EXPECT_EQ(Racer::GetSanitizedName("ME", true), "ME");
    // The name is compared as a whole, not by how it begins.
    EXPECT_EQ(Racer::GetSanitizedName("Mel", false), "Mel");
}

}  // namespace
