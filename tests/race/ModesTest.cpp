#include <algorithm>

#include "core/catalogue/GameData.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/loading/Template.h"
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

using OnlineRound = MenuGame;

// Online the upgrades are squeezed into a narrow band, so that the catalogue's slowest kart keeps close to its fastest,
// fully upgraded, which offline leaves it far behind. Whoever trails the leader is sheltered from the air.
TEST_F(OnlineRound, IsRacedInKartsOfTheOnlineSetUpThatShelterThoseBehind) {
    const std::string slowest = GameData::KartsOf(KartData::KartGenType::Vintage).front()->saveKey;
    const std::string fastest = GameData::KartsOf(KartData::KartGenType::Super).back()->saveKey;
    const std::string circuit = RoundDatabase::Instance()->RoundsOf(KartClassType::Multiplayer).front()->track->name();
    const auto lap = [&](const std::string& kart, int pips, bool online) {
        const RaceRequest request{.round = 1,
                                  .online = online,
                                  .kart = kart,
                                  .pips = {pips},
                                  .track = online ? "" : circuit,
                                  .laps = 2,
                                  .opponents = 0};
        const RaceResult result = RunTestRace(game, request);
        EXPECT_TRUE(result.finished) << kart << (online ? " online" : " offline");
        return result.lapTimes.back();
    };
    constexpr float SQUEEZED = 1.08f;  // the online engines' spread of torque, with a little to spare
    EXPECT_LT(lap(slowest, 0, true), SQUEEZED * lap(fastest, 3, true));
    EXPECT_GT(lap(slowest, 0, false), SQUEEZED * lap(fastest, 3, false));

    const RaceResult pack = RunTestRace(game, {.round = 1, .online = true, .kart = slowest, .pips = {0}});
    ASSERT_TRUE(pack.finished);
    EXPECT_EQ(pack.karts, 4);
    EXPECT_TRUE(std::ranges::any_of(RaceManager::Instance().Racers, [](const auto& racer) {
        return racer->DistanceBehindLeader > 0.0f;
    })) << "nobody was ever behind the leader";
    EXPECT_EQ(game.warnings(), 0);
}

}  // namespace
