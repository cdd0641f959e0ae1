// The career's promises, kept by the test drivers in the real game. Each of these takes many races.

#include <gmock/gmock.h>

#include "core/catalogue/GameData.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/base/Log.h"
#include "playtest/career/CareerCommand.h"
#include "playtest/race/TestRace.h"
#include "support/MenuGame.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

// Also the step between the rounds of one share, so that together the shares cover each round
// once.
constexpr int SHARES = 12;  // of the rounds, so that they can be raced side by side

auto LastsAsARaceShould() {
    // Both ends are allowed: a race of exactly 45 or 150 seconds passes.
    constexpr float SHORTEST = 45.0f, LONGEST = 150.0f;  // seconds
    return AllOf(Ge(SHORTEST), Le(LONGEST));
}

// The parameter is the share, counted from 0. A share walks its rounds in one game, which the
// fixture provides.
class EveryRound : public MenuGame, public testing::WithParamInterface<int> {
protected:
    /// In the best kart of the round's class, as it comes from the shop.
    RaceResult Race(int number, Skill skill) {
        // What is left after the filter keeps the catalogue's order, weakest first, so the last
        // entry is the strongest kart of the class. Reordering the catalogue would quietly hand
        // the tests a weaker kart.
        auto karts = GameData::KartsOf(round(number)->generation);
        const KartClassType raced = KartClassRacedIn(round(number)->kartClass);
        std::erase_if(karts, [raced](const auto& kart) { return kart->kartClass != raced; });
        const RaceResult result =
            RunTestRace(game, {.round = number, .skill = skill, .kart = karts.back()->saveKey, .waitForBots = true});
        EXPECT_EQ(result.bots.redrops, 0);
        return result;
    }

    static void ExpectACloseField(const RaceResult& result) {
        // A round may be raced without bots, and then there is no first or middle time to read.
        if (result.botRaceTimes.empty()) return;
        // The times are taken as sorted, quickest first: of five, index 2 is the median, and of
        // four it is the slower of the middle two.
        const float median = result.botRaceTimes[result.botRaceTimes.size() / 2];
        // If the quickest bot needs 80 seconds, the median must stay under 100. If the player
        // needs 80, the quickest bot must stay under 108.
        EXPECT_LT(median, 1.25f * result.botRaceTimes.front()) << "the field has strung out";
        EXPECT_LT(result.botRaceTimes.front(), 1.35f * result.raceTime) << "there is nobody to race";
    }
};

}  // namespace

TEST_P(EveryRound, GivesTheExpertThreeStarsAndTheIdleNone) {
    const int length = static_cast<int>(RoundDatabase::Instance()->AllRounds.size());
    // Share 0 races rounds 1, 13, 25 and so on, and share 11 races 12, 24, 36. A share that starts
    // past the last round races nothing and passes.
    for (int number = 1 + GetParam(); number <= length; number += SHARES) {
        SCOPED_TRACE(testing::Message() << "round " << number);
        // Counted afresh for each round, so that a warning is reported against the round that
        // raised it and not against those after it.
        const int warnings = Log::WarningCount();
        const RaceResult expert = Race(number, Skill::Expert);
        EXPECT_EQ(expert.stars, 3);
        EXPECT_THAT(expert.raceTime, LastsAsARaceShould());
        ExpectACloseField(expert);
        EXPECT_EQ(Race(number, Skill::Idle).stars, 0);
        EXPECT_EQ(Log::WarningCount(), warnings);
    }
}

// The upper end of Range is excluded, which gives the shares 0 to 11.
INSTANTIATE_TEST_SUITE_P(Balance, EveryRound, testing::Range(0, SHARES));

// Online any kart may meet any other, so every finisher lasts as a race should, whether the player has brought the
// slowest kart there is or the fastest, fully upgraded.
using BalanceOnline = MenuGame;

TEST_F(BalanceOnline, EveryRoundLastsAsARaceShouldInAnyKart) {
    const std::string slowest = GameData::KartsOf(KartData::KartGenType::Vintage).front()->saveKey;
    const std::string fastest = GameData::KartsOf(KartData::KartGenType::Super).back()->saveKey;
    // The kart is held by reference, so the two save keys above must outlive the loop.
    struct Entry {
        const std::string& kart;
        int pips;
        Skill skill;
    };
    const int rounds = static_cast<int>(RoundDatabase::Instance()->RoundsOf(KartClassType::Multiplayer).size());
    for (int number = 1; number <= rounds; ++number) {
        for (const auto& [kart, pips, skill] : {Entry{fastest, 3, Skill::Expert}, Entry{slowest, 0, Skill::Casual}}) {
            SCOPED_TRACE(testing::Message() << "online round " << number << " in " << kart);
            const RaceResult result = RunTestRace(
                game,
                {.round = number, .online = true, .skill = skill, .kart = kart, .pips = {pips}, .waitForBots = true});
            // A race that was not finished has no time worth judging, so the whole test stops
            // here.
            ASSERT_TRUE(result.finished);
            EXPECT_THAT(result.raceTime, LastsAsARaceShould());
            for (const float bot : result.botRaceTimes) EXPECT_THAT(bot, LastsAsARaceShould());
            EXPECT_EQ(result.bots.redrops, 0);
        }
    }
    EXPECT_EQ(game.warnings(), 0);
}

TEST(Balance, ACasualPlayerFinishesTheCareerOnItsWinnings) {
    const TemporaryFolder dataFolder;
    PlayedGame game({.game = {.dataFolder = dataFolder.path(), .display = Application::Display::None}});
    const CareerSummary career = PlayCareer(game, {.skill = Skill::Casual}, [](const RoundOutcome& outcome) {
        EXPECT_THAT(outcome.raceTime, LastsAsARaceShould()) << "round " << outcome.round;
    });

    ASSERT_EQ(career.roundsPassed, career.roundsTotal);
    // The share of all the stars that could be won: in a career of 300 rounds, between 360 and 720
    // of 900. The 3.0 keeps the division from being cut to a whole number.
    EXPECT_THAT(career.stars / (3.0 * career.roundsTotal), AllOf(Ge(0.4), Le(0.8)));
    EXPECT_LE(career.longestSaving, 5);
    EXPECT_TRUE(GameData::CosmeticsOf(CosmeticData::CosmeticType::Helmet).back()->Purchased()) << "the champion's";
    EXPECT_EQ(game.warnings(), 0);
}
