/*
 * Feeds hand-made racers, ranking bytes, swipes and text straight into the functions under test
 * and compares what comes back. The race tests build their racers with RacerWith. The two on
 * standings start from values that no accepted result gives, -1 for progress and 9 for a place, so
 * a racer left alone can be told from one that was moved.
 */
#include <gtest/gtest.h>

#include "engine/widgets/text/Utf8.h"
#include "online/emotes/UIMultiplayerLobbyEmoteInput.h"
#include "online/race/Standings.h"
#include "online/results/UImultiplayerRaceResults.h"
#include "race/Racer.h"

namespace {

using History = std::deque<Racer::RaceProgressKeyValue>;

std::shared_ptr<Racer> RacerWith(History history) {
    const auto racer = std::make_shared<Racer>();
    racer->progressMap = std::move(history);
    racer->EncodedRaceProgress = -1.0f;
    return racer;
}

// All rows go into one list, so together they set the moment, here 10.0. Progress is the lap plus
// the last number over 200: the second row is halfway from 30 to 50 at 10.0, so 1 + 40 / 200 =
// 1.2. Across the line the earlier sample stands, since blending 40 with 0.1 would throw the racer
// back. The last two rows do not hold the others back.
TEST(Standings, EverybodyIsMeasuredAtTheLatestMomentThatAllHaveReported) {
    struct Case {
        const char* what;
        History history;
        float progress;  ///< -1 for unchanged
    };
    const Case cases[] = {
        {"the last to report", {{9.9, 1, 18.0f}, {10.0, 1, 20.0f}}, 1.1f},
        {"between two samples", {{9.8, 1, 0.0f}, {9.9, 1, 30.0f}, {10.1, 1, 50.0f}, {10.2, 1, 90.0f}}, 1.2f},
        {"across the line", {{9.9, 1, 40.0f}, {10.1, 2, 0.1f}}, 1.2f},
        {"across the finish", {{9.9, 2, 40.0f}, {10.1, 3, 0.1f}}, -1.0f},
        {"samples of one moment", {{10.0, 1, 20.0f}, {10.0, 1, 20.0f}}, 1.1f},
        {"one sample", {{9.0, 1, 20.0f}}, -1.0f},
        {"silent", {{6.0, 1, 10.0f}, {7.0, 1, 20.0f}}, -1.0f},
    };
    RacerList racers;
    for (const Case& c : cases) racers.push_back(RacerWith(c.history));
    Standings::ResampleProgress(racers, 10.3, 2);
    for (int i = 0; const Case& c : cases) EXPECT_NEAR(racers[i++]->EncodedRaceProgress, c.progress, 1e-5f) << c.what;
}

// The message is read as pairs of actor and place. In the second row actor 3 comes first and actor
// 1 second, and actors 2 and 4, whom it leaves out, follow in places 3 and 4. A refused message
// must leave all four at 9, not half applied.
TEST(Standings, OnlyAWholeRankingMovesTheRacers) {
    struct Case {
        const char* what;
        Wire::Bytes message;
        std::vector<int> positions;  ///< of actors 1 to 4, who start from 9
    };
    const Case cases[] = {
        {"a full room", {4, 1, 3, 2, 2, 3, 1, 4}, {4, 3, 2, 1}},
        {"two who left before the master loaded", {3, 1, 1, 2}, {2, 3, 1, 4}},
        {"a place beyond those given", {1, 1, 2, 3}, {9, 9, 9, 9}},
        {"more racers than a room holds", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}, {9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        RacerList racers;
        for (int actor = 1; actor <= 4; ++actor) {
            racers.push_back(RacerWith({}));
            racers.back()->NetworkID = actor;
            racers.back()->State = Racer::RaceState::Racing;
            racers.back()->racePosition = 9;
        }
        EXPECT_EQ(Standings::Apply(c.message, racers), c.positions[0] != 9) << c.what;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(racers[i]->racePosition, c.positions[i]) << c.what << ", actor " << i + 1;
    }
}

// Places decide the order, not times: the winner's 61.0 is the slowest of the three.
TEST(OnlineResults, FinishersKeepThePlacesThatWerePaid) {
    using enum Racer::RaceState;
    const auto make = [](Racer::RaceState state, int position, double finishTime) {
        const auto racer = RacerWith({});
        racer->controlType = Racer::ControlType::Remote;
        racer->State = state;
        racer->racePosition = position;
        racer->RaceFinishTime = finishTime;
        return racer;
    };
    // The winner was master and has left, so its successor has only just timed it.
    const auto winner = make(Finished, 1, 61.0), second = make(Finished, 2, 60.0), player = make(Finished, 3, 59.0);
    const auto running = make(Racing, 4, Racer::NOT_FINISHED);
    player->controlType = Racer::ControlType::HumanSender;
    const RacerList racers{running, player, second, winner};
    EXPECT_EQ(UImultiplayerRaceResults::InResultOrder(racers), (RacerList{winner, second, player, running}));

    // The news of a photo finish can reach two games in different orders.
    player->racePosition = 1;
    // Both now hold place 1, and the player comes first although 62.0 is later than 61.0, so time
    // does not settle the tie either.
    player->RaceFinishTime = 62.0;
    EXPECT_EQ(UImultiplayerRaceResults::InResultOrder(racers), (RacerList{player, winner, second, running}));
}

// {60, 60} and {120, 120} share a direction, yet the short one means Centre and the long diagonal
// chooses nothing. Positive y is up.
TEST(LobbyEmotes, ASwipeChoosesByItsDirection) {
    using enum EmoteGroup;
    using Case = std::pair<Vector2, std::optional<EmoteGroup>>;
    for (const auto& [swipe, group] : {Case{{60, 60}, Centre}, Case{{150, 20}, Right}, Case{{-150, 0}, Left},
                                       Case{{0, 100}, Up}, Case{{40, -150}, Down}, Case{{120, 120}, std::nullopt}}) {
        EXPECT_EQ(UIMultiplayerLobbyEmoteInput::GroupOf(swipe), group) << swipe.x << ", " << swipe.y;
    }
}

TEST(PlainText, KeepsWholePrintableCharactersOnly) {
    // The limit counts characters, not bytes: the flag is the seventh, though the kept text takes
    // 13 bytes.
    EXPECT_EQ(PlainText("Zoë € 🏁!", 7), "Zoë € 🏁");
    // A line break, a stray byte, a change of direction, a surrogate, an overlong NUL and a character cut short.
    EXPECT_EQ(PlainText("a\nb\xFF"
                        "c\xE2\x80\xAE"
                        "d\xED\xA0\x80"
                        "e\xC0\x80"
                        "f\xE2\x82",
                        24),
              "abcdef");
    // A heart asked for in colour, a byte-order mark, a soft hyphen, a flag's tag letters and a grapheme joiner.
    EXPECT_EQ(PlainText("\u2764\uFE0F|\uFEFFa|b\u00ADc|\U0001F3F4\U000E0067\U000E007F|e\u034F\u0301", 24),
              "\u2764|a|bc|\U0001F3F4|e\u0301");
}

}  // namespace
