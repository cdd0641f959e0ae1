/*
 * Checks how stored round records are read back, how the round database numbers and groups rounds,
 * and which round and kart the profile ends up with. Tests look rounds up by number, starting at
 * 1, while the profile's roundData is indexed from 0, so round 4 is kept at index 3.
 */
#include "core/GameFixture.h"

using testing::ElementsAre;
using Rounds = GameFixture;

// Fewer than five fields give an all-zero record, and a sixth is dropped. Unreadable or non-finite
// numbers become 0, the second field is held to 0..3, so 5 turns into 3, and 61.123456 is written
// back as 61.1235.
TEST(RoundSaveData, AnyTextReadsAsARecord) {
    const std::pair<const char*, const char*> cases[] = {{"2:2:15:83.25:27.5", "2:2:15:83.25:27.5"},
                                                         {"2:5:10:61.123456:30.0:more", "2:3:10:61.1235:30"},
                                                         {"x:1:2:300:4", "0:1:2:300:4"},
                                                         {"1:-1:0:nan:inf", "1:0:0:0:0"},
                                                         {"2:3:1", "0:0:0:0:0"},
                                                         {"", "0:0:0:0:0"}};
    for (const auto& [stored, rewritten] : cases) EXPECT_EQ(RoundSaveData(stored).GetSerializedString(), rewritten);
}

TEST_F(Rounds, TheMapLeavesHiddenGroupsOut) {
    const RoundDatabase& database = *RoundDatabase::Instance();
    const Round& hidden = *database.roundGroups[1].rounds[0];

    EXPECT_EQ(database.AllRounds.size(), 6u);
    EXPECT_EQ(database.GetNextRound(*RoundNumber(4)), RoundNumber(5));
    // The last round is its own successor, while a hidden round, numbered 0, is followed by round
    // 1.
    EXPECT_EQ(database.GetNextRound(*RoundNumber(6)), RoundNumber(6));
    EXPECT_EQ(database.GetNextRound(hidden), RoundNumber(1));
    EXPECT_EQ(hidden.roundNumber(), 0);
    EXPECT_EQ(database.GetGroupIndex(hidden), 1);
    EXPECT_THAT(database.GetSubGroupRounds(*RoundNumber(2)), ElementsAre(RoundNumber(2)));
    EXPECT_THAT(database.GetSubGroupRounds(*RoundNumber(3)), ElementsAre(RoundNumber(3), RoundNumber(4)));
}

TEST_F(Rounds, OnlyUnlockedCareerRoundsAreAvailable) {
    const RoundDatabase& database = *RoundDatabase::Instance();
    Profile().SetCurrentRound(nullptr);
    Profile().roundData[0].state = Round::State::locked;
    // Index 5 is round 6, which is unlocked yet not offered, so both lookups below give null.
    Profile().roundData[5].state = Round::State::unlocked;
    EXPECT_EQ(database.GetHighestAvailableRound(), nullptr);
    EXPECT_EQ(Profile().currentRound(), nullptr);

    Profile().roundData[3].state = Round::State::unlocked;
    EXPECT_EQ(Profile().currentRound(), RoundNumber(4));
    EXPECT_EQ(Profile().CurrentRoundData(), &Profile().roundData[3]);
}

TEST_F(Rounds, TheChampionshipIsRacedInTheBestOwnedInternationalKart) {
    EXPECT_EQ(RoundNumber(5)->GetBestLegalKart()->saveKey, "u1");
    EXPECT_TRUE(Kart("u1").Purchased());
    Kart("u3").Grant();
    EXPECT_EQ(RoundNumber(5)->GetBestLegalKart()->saveKey, "u3");
}

TEST_F(Rounds, ARaceCannotChangeTheDatabaseThroughItsClone) {
    Round& source = *RoundNumber(1);
    source.avatarInfoPreRace.shown = true;
    source.roundTrackItems.AddItem(std::make_shared<TrackItemInfo>());

    const auto clone = source.Clone();
    clone->TrackItems().trackItems[0].trackItems[0]->SetSplineTime(0.5f);

    EXPECT_EQ(source.roundTrackItems.trackItems[0].trackItems[0]->SplineTime(), 0.0f);
    EXPECT_FALSE(clone->avatarInfoPreRace.shown);
    // Equality holds although the spline time and the shown flag now differ, so it cannot be used
    // to detect such changes.
    EXPECT_EQ(*clone, source);
    EXPECT_EQ(clone->GetDescriptionText(), "VINTAGE KARTING SERIES\nWARM UP");
}
