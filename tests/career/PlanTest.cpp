// What can be told of the career without racing it.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/catalogue/GameData.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/scene/loading/Template.h"
#include "race/items/Obstacle.h"
#include "race/items/PowerupItem.h"
#include "support/TestEngine.h"
#include "track/items/TrackItemInfo.h"

namespace {

// Loads the real catalogue and rounds anew for each test. The engine is a member, so it is already
// built when SetUp loads them.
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
    // A circuit raced again in the same direction adds nothing to the set, so its size counts
    // distinct pairs of circuit and direction.
    std::set<std::pair<std::string, bool>> raced;
    for (std::size_t i = 0; i < rounds().size(); ++i) {
        const Round& round = *rounds()[i];
        SCOPED_TRACE(round.overallRoundNumber);
        raced.emplace(round.track->name(), round.reverseTrackDirection);
        // The index test comes first and keeps the first round from looking before the list.
        // Neighbouring rounds must differ in circuit, even if one of them runs in reverse.
        EXPECT_TRUE(i < 1 || rounds()[i - 1]->track != round.track);
        // Two rounds in a row may share a mode, but a third may not.
        EXPECT_TRUE(i < 2 || rounds()[i - 1]->mode != round.mode || rounds()[i - 2]->mode != round.mode);
    }
    // With 10 track templates there must be 20 pairs. A template that no round uses fails here
    // too, because the expected number comes from the assets and not from the rounds.
    EXPECT_EQ(raced.size(), 2 * Assets::List<Template>("Tracks").size());
}

TEST_F(CareerPlan, ObjectivesRunFromEasiestToHardest) {
    for (const auto& round : rounds()) {
        const auto [one, two, three] = round->starObjectives;
        // In these two modes a higher result earns more stars, so the objectives must rise, as in
        // 10, 20, 30. In the others they must fall, as in 30, 20, 10. Equal neighbours fail either
        // way, and so does zero.
        const bool moreIsBetter = round->mode == Round::Mode::CollectCoins || round->mode == Round::Mode::BeatTheClock;
        EXPECT_TRUE(moreIsBetter ? 0 < one && one < two && two < three : one > two && two > three && three > 0)
            << "round " << round->overallRoundNumber;
        EXPECT_EQ(round->roundTrackItems.CountOf("BoostPad"), 0) << "it never fires offline";
    }
}

TEST_F(CareerPlan, EveryPlacedItemActsOnTheKartsThatMeetIt) {
    using Collision = TrackItemInfo::CollisionType;
    // What the checks need to know of an item's template: the power-up it carries, empty if it has
    // none, and whether it or a child holds an Obstacle.
    struct Kind {
        std::string powerup;
        bool moves = false;
    };
    std::map<std::string, Kind, std::less<>> kinds;
    // Builds an item once for each template name and answers later calls from the map. The
    // reference it returns stays good while other kinds are added, because a std::map does not
    // move its entries. A name without a template is remembered as a kind with no power-up that
    // does not move.
    const auto kindOf = [&kinds](const std::string& name) -> const Kind& {
        if (const auto known = kinds.find(name); known != kinds.end()) return known->second;
        const auto source = TrackItemInfo::GetItemTemplate(name);
        const Handle<GameObject> item = source ? source->Instantiate() : nullptr;
        Kind kind;
        if (item) {
            if (const auto powerupItem = item->GetComponent<PowerupItem>()) kind.powerup = powerupItem->powerupType;
            kind.moves = static_cast<bool>(item->GetComponentInChildren<Obstacle>());
            // The kind has its own copy of the power-up's name by now, so the item can go at once
            // and does not pile up in the engine.
            item->DestroyImmediate();
        }
        return kinds.emplace(name, kind).first->second;
    };
    // Kinds that can be carried and fired but change nothing: a round that offered one would only puzzle the player.
    const std::set<std::string, std::less<>> inert{"Shield", "Spanner", "SmokeScreen", "Random"};

    for (const auto& round : rounds()) {
        for (const auto& bucket : round->roundTrackItems.trackItems) {
            for (const auto& record : bucket.trackItems) {
                SCOPED_TRACE(record->templateName + " in round " + std::to_string(round->overallRoundNumber));
                const Kind& kind = kindOf(record->templateName);
                EXPECT_FALSE(inert.contains(kind.powerup));
                // Coins and clocks count for the player alone, and a bot would only take them away.
                if (record->templateName == "Coin" || record->templateName == "BeatTheClock") {
                    EXPECT_EQ(record->collision, Collision::CollideWithPlayer);
                    EXPECT_EQ(kind.powerup, "");
                }
                // Only the player's kart can push through physics; the others meet it through the item sets.
                EXPECT_EQ(kind.moves, record->collision == Collision::UsePhysicsCollision);
            }
        }
    }
    // Proves that the loops met real items. With empty item lists they would check nothing and
    // pass.
    EXPECT_TRUE(kinds.contains("Coin") && kinds.contains("Cone"));
}

TEST_F(CareerPlan, AKartIsInTheShopByTheFirstRoundThatAllowsIt) {
    for (const auto& round : rounds()) {
        for (const auto& kart : GameData::KartsOf(round->generation)) {
            if (kart->kartClass != round->kartClass) continue;
            // Tested against each round of the kart's generation and class, so the earliest one
            // sets the limit: if that is round 40, a kart required from round 41 fails.
            EXPECT_LE(kart->roundRequired, round->overallRoundNumber) << kart->name;
        }
    }
}

TEST_F(CareerPlan, BixGivesGemsEnoughForEverythingThatCostsThemAndEachGiftOnce) {
    int gifts = 0;
    for (const auto& round : rounds()) {
        for (const AvatarPopup* message : {&round->avatarInfoPreRace, &round->avatarInfoPostRace}) {
            // Most of what follows concerns gems, but any other special action must be limited to
            // one showing as well.
            if (message->specialAction == AvatarPopup::SpecialActionType::none) continue;
            EXPECT_TRUE(message->showOnlyOnce) << "a retry would pay again, round " << round->overallRoundNumber;
            if (message->specialAction == AvatarPopup::SpecialActionType::GiftGems) gifts += message->amount;
        }
    }
    int prices = 0;
    const auto addUp = [&prices](const auto& items) {
        // Items priced in another currency add nothing to the sum.
        for (const auto& item : items) prices += item->currency == CurrencyType::gems ? item->cost : 0;
    };
    addUp(GameData::karts());
    addUp(GameData::drivers());
    addUp(GameData::GetAllCosmetics());
    // The lower bound keeps the test meaningful: if nothing cost gems, any number of gifts would
    // do. Gifts of 50 gems cover prices that add up to 50, but not 51.
    EXPECT_THAT(prices, testing::AllOf(testing::Gt(0), testing::Le(gifts)));
}
