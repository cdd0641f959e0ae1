#include <algorithm>

#include "core/rounds/RoundDatabase.h"
#include "engine/base/EnumNames.h"
#include "playtest/race/TestRace.h"
#include "race/RaceManager.h"
#include "support/MenuGame.h"

namespace {

using Mode = Round::Mode;

class EveryMode : public MenuGame, public testing::WithParamInterface<Mode> {
protected:
    /// The career's first of that mode. Practice needs nothing of its round, so the very first can stand in for it.
    static Round& FirstRound() {
        if (GetParam() == Mode::PracticeLaps) round(1)->mode = Mode::PracticeLaps;
        const auto& rounds = RoundDatabase::Instance()->AllRounds;
        return *rounds.at(std::ranges::find(rounds, GetParam(), &Round::mode) - rounds.begin());
    }
};

TEST_P(EveryMode, IsDrivenToItsStarsAndCoinsWithoutAWarning) {
    const Round& raced = FirstRound();
    const int coins = profile().coins();
    const RaceResult result = RunTestRace(game, {.round = raced.roundNumber()});
    game.Wait(5.0f);

    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.stars > 0, GetParam() != Mode::PracticeLaps);
    EXPECT_EQ(record(raced.roundNumber()).stars(), result.stars);
    EXPECT_EQ(profile().coins(), coins + result.coins + RaceManager::GetAwardCoins(raced.starRewards, 0, result.stars));
    EXPECT_EQ(game.warnings(), 0);
}

INSTANTIATE_TEST_SUITE_P(Offline, EveryMode,
                         testing::Values(Mode::Conventional, Mode::QualifyTime, Mode::CollectCoins, Mode::BeatTheClock,
                                         Mode::ObstacleCourse, Mode::PracticeLaps),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
