// What can be told of the career without racing it.

#include <gmock/gmock.h>

#include <set>

#include "core/catalogue/GameData.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/scene/loading/Template.h"
#include "support/TestEngine.h"

namespace {

class CareerPlan : public testing::Test {
protected:
    void SetUp() override {
        GameData::Init();
        RoundDatabase::Init();
    }

    static const RoundDatabase::Rounds& rounds() { return RoundDatabase::Instance()->AllRounds; }

    TestEngine engine;
};

}  // namespace

TEST_F(CareerPlan, NeverRepeatsItselfAndRacesEveryCircuitBothWays) {
    ASSERT_EQ(rounds().size(), 300u);
    std::set<std::pair<std::string, bool>> raced;
    for (std::size_t i = 0; i < rounds().size(); ++i) {
        const Round& round = *rounds()[i];
        SCOPED_TRACE(round.overallRoundNumber);
        raced.emplace(round.track->name(), round.reverseTrackDirection);
        EXPECT_TRUE(i < 1 || rounds()[i - 1]->track != round.track);
        EXPECT_TRUE(i < 2 || rounds()[i - 1]->mode != round.mode || rounds()[i - 2]->mode != round.mode);
    }
    EXPECT_EQ(raced.size(), 2 * Assets::List<Template>("Tracks").size());
}

TEST_F(CareerPlan, ObjectivesRunFromEasiestToHardest) {
    for (const auto& round : rounds()) {
        const auto [one, two, three] = round->starObjectives;
        const bool moreIsBetter = round->mode == Round::Mode::CollectCoins || round->mode == Round::Mode::BeatTheClock;
        EXPECT_TRUE(moreIsBetter ? 0 < one && one < two && two < three : one > two && two > three && three > 0)
            << "round " << round->overallRoundNumber;
        EXPECT_EQ(round->roundTrackItems.CountOf("BoostPad"), 0) << "it never fires offline";
    }
}

TEST_F(CareerPlan, AKartIsInTheShopByTheFirstRoundThatAllowsIt) {
    for (const auto& round : rounds()) {
        for (const auto& kart : GameData::KartsOf(round->generation)) {
            if (kart->kartClass != round->kartClass) continue;
            EXPECT_LE(kart->roundRequired, round->overallRoundNumber) << kart->name;
        }
    }
}

TEST_F(CareerPlan, BixGivesGemsEnoughForEverythingThatCostsThemAndEachGiftOnce) {
    int gifts = 0;
    for (const auto& round : rounds()) {
        for (const AvatarPopup* message : {&round->avatarInfoPreRace, &round->avatarInfoPostRace}) {
            if (message->specialAction == AvatarPopup::SpecialActionType::none) continue;
            EXPECT_TRUE(message->showOnlyOnce) << "a retry would pay again, round " << round->overallRoundNumber;
            if (message->specialAction == AvatarPopup::SpecialActionType::GiftGems) gifts += message->amount;
        }
    }
    int prices = 0;
    const auto addUp = [&prices](const auto& items) {
        for (const auto& item : items) prices += item->currency == CurrencyType::gems ? item->cost : 0;
    };
    addUp(GameData::karts());
    addUp(GameData::drivers());
    addUp(GameData::GetAllCosmetics());
    EXPECT_THAT(prices, testing::AllOf(testing::Gt(0), testing::Le(gifts)));
}
