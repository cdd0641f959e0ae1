// What the set-ups and the catalogue must deliver on the real circuits, raced through the whole game.

#include <gtest/gtest.h>

#include <unistd.h>

#include "core/GameManager.h"
#include "core/catalogue/GameData.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/base/Log.h"
#include "engine/scene/loading/Template.h"
#include "playtest/ChildProcess.h"
#include "playtest/PlayedGame.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/race/TestRace.h"

namespace {

/// Long straights and tight corners, so that every kind of upgrade has something to do.
const std::string PROVING_CIRCUIT = "Sidewinder";
constexpr int ALL_PIPS = 3;
/// Of the stock kart's lap, at most, with every upgrade bought.
constexpr float CLEARLY_FASTER = 0.975f;

class Tuning : public testing::Test {
protected:
    void Launch(int framesPerSecond = 60) {
        Log::SetThreshold(Log::Level::Warning);
        PlayedGame::Options options{.framesPerSecond = framesPerSecond};
        options.game.dataFolder = data.path();
        options.game.display = Application::Display::None;
        game.emplace(options);
        // The catalogue and the rounds of an earlier game stay loaded until this one's manager replaces them.
        game->WaitUntil([] { return GameManager::Instance() != nullptr; }, "the game to start");
    }

    /// One lap from a standing start, alone unless the request says otherwise.
    RaceResult Lap(RaceRequest request) {
        request.laps = request.laps.value_or(1);
        request.opponents = request.opponents.value_or(0);
        if (request.track.empty()) request.track = PROVING_CIRCUIT;
        const RaceResult result = RunTestRace(*game, request);
        EXPECT_TRUE(result.finished);
        EXPECT_EQ(result.player.redrops, 0);
        return result;
    }

    TemporaryFolder data;
    std::optional<PlayedGame> game;
};

/// The circuits are shared out among several tests, which can then run side by side.
class EveryCircuit : public Tuning, public testing::WithParamInterface<std::size_t> {
public:
    static constexpr std::size_t SHARES = 6;

protected:
    /// Calls `race` with a request for each direction of each circuit of this test's share.
    void ForEachWayRound(const std::function<void(RaceRequest)>& race) {
        Launch();
        const std::vector<std::string> circuits = Assets::List<Template>("Tracks");
        for (std::size_t i = GetParam(); i < circuits.size(); i += SHARES) {
            for (const bool reverse : {false, true}) {
                SCOPED_TRACE(circuits[i] + (reverse ? ", reversed" : ""));
                race({.track = circuits[i].substr(circuits[i].find('/') + 1), .reverse = reverse});
            }
        }
    }
};

TEST_P(EveryCircuit, ANewcomerGetsRoundInTheFirstKartAndAnExpertIsCleanAndQuicker) {
    ForEachWayRound([this](RaceRequest request) {
        request.kart = GameData::karts().front()->saveKey;
        request.skill = Skill::Casual;
        const RaceResult casual = Lap(request);
        EXPECT_LE(casual.player.wallHits, 2);

        request.skill = Skill::Expert;
        const RaceResult expert = Lap(request);
        EXPECT_EQ(expert.player.wallHits, 0);
        EXPECT_LT(expert.raceTime, casual.raceTime);
    });
}

TEST_P(EveryCircuit, TheFastestOfEachGenerationRacesCleanlyAmongBotsOfManyMinds) {
    std::size_t race = GetParam() * 50;
    ForEachWayRound([&](RaceRequest request) {
        request.pips = {ALL_PIPS};
        request.opponents = 11;
        request.difficulty = 100.0f;
        request.waitForBots = true;
        for (const KartGenerationData& generation : GameData::kartGenerations()) {
            request.kart = generation.items.back()->saveKey;
            SCOPED_TRACE(request.kart);
            // Each round's bots have personalities of their own.
            request.round = static_cast<int>(race++ % RoundDatabase::Instance()->AllRounds.size()) + 1;
            const RaceResult result = Lap(request);
            EXPECT_EQ(result.player.wallHits, 0);
            EXPECT_EQ(result.botRaceTimes.size(), 11u);
            EXPECT_EQ(result.bots.redrops, 0);
            EXPECT_LT(result.bots.longestScrape, 0.5f);
        }
    });
}

TEST_P(EveryCircuit, EveryKindOfCircuitRewardsAFullyUpgradedKart) {
    ForEachWayRound([this](RaceRequest request) {
        for (const KartGenerationData& generation : GameData::kartGenerations()) {
            for (const auto& kart : {generation.items.front(), generation.items.back()}) {
                SCOPED_TRACE(kart->name);
                request.kart = kart->saveKey;
                request.pips = {0};
                const float stock = Lap(request).raceTime;
                request.pips = {ALL_PIPS};
                EXPECT_LT(Lap(request).raceTime, stock * CLEARLY_FASTER);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Tuning, EveryCircuit, testing::Range<std::size_t>(0, EveryCircuit::SHARES));

TEST_F(Tuning, NoPipOrBoosterMakesAKartSlowerAndAllOfThemMakeItClearlyFaster) {
    constexpr float TIMING_NOISE = 0.04f;  // seconds: a frame at each end of the lap
    Launch();
    for (const KartGenerationData& generation : GameData::kartGenerations()) {
        for (const auto& kart : {generation.items.front(), generation.items.back()}) {
            SCOPED_TRACE(kart->name);
            RaceRequest request{.kart = kart->saveKey, .pips = {0, 0, 0}};
            const float stock = Lap(request).raceTime;
            float before = stock;
            for (std::size_t pip = 0; pip < 3 * ALL_PIPS; ++pip) {
                ++request.pips[pip % 3];
                const float after = Lap(request).raceTime;
                EXPECT_LT(after, std::exchange(before, after) + TIMING_NOISE) << "pip " << pip;
            }
            EXPECT_LT(before, stock * CLEARLY_FASTER);
            for (const int booster : {0, 1}) {
                request.boosters = {booster};
                EXPECT_LT(Lap(request).raceTime, before + TIMING_NOISE) << "booster " << booster;
            }
        }
    }
}

/// The game runs once in a process, so races that each need a fresh one report back through a pipe.
class FreshGames : public Tuning {
protected:
    struct Outcome {
        float lapTime = 0.0f;
        std::uint64_t stateHash = 0;
    };

    Outcome Race(int framesPerSecond, const RaceRequest& request) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        Outcome outcome;
        const bool ran = RunInChildProcess([&] {
            Launch(framesPerSecond);
            const RaceResult result = Lap(request);
            outcome = {result.lapTimes.at(0), result.stateHash};
            EXPECT_EQ(write(ends[1], &outcome, sizeof outcome), sizeof outcome);
        });
        EXPECT_TRUE(ran && read(ends[0], &outcome, sizeof outcome) == sizeof outcome);
        for (const int end : ends) close(end);
        return outcome;
    }
};

TEST_F(FreshGames, TheFrameRateHardlyChangesALap) {
    for (const char* kart : {"tin_pup", "sparkwing"}) {
        const float at60 = Race(60, {.kart = kart}).lapTime;
        for (const int rate : {30, 144}) EXPECT_NEAR(Race(rate, {.kart = kart}).lapTime, at60, at60 * 0.03f) << rate;
    }
}

TEST_F(FreshGames, TheSameSeedReplaysTheSameRace) {
    const std::uint64_t first = Race(60, {.opponents = 11}).stateHash;
    EXPECT_EQ(Race(60, {.opponents = 11}).stateHash, first);
    EXPECT_NE(Race(60, {.opponents = 10}).stateHash, first);
}

}  // namespace
