/*
 * Plays the game's sign-in, achievements and leaderboards against the current GameServicesClient
 * and checks what arrives there. Reports go in through GameServices, while results are read back
 * from the client and from the analytics file in the data folder. Answers come through callbacks,
 * so the helpers settle the game before they return what a callback has stored. Every test begins
 * signed in, and those that need another state sign out first.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/settings/GameServicesDatabase.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/game_services/GameServicesClient.h"
#include "services/game_services/GameServices.h"
#include "support/MenuGame.h"

using PellomarKit::AchievementData;

namespace {

struct GameServicesFront : MenuGame {
    GameServicesFront() { game.WaitUntil(GameServices::IsAuthenticated, "the sign-in at start-up"); }

    /// Lets every request be answered, and every answer be written down.
    void Settle() {
        // The order follows the path of an answer: the client finishes its requests, the game runs
        // on for a moment, and only then is the log waited for, so that events raised in those
        // frames are in the file too.
        GameServicesClient::Current()->WaitUntilIdle();
        game.Wait(0.1f);
        AnalyticsLog::Current()->WaitUntilWritten();
    }

    [[nodiscard]] std::vector<std::string> Unlocked() {
        std::vector<std::string> unlocked;
        // The callback writes to a local, so Settle must run before the return. A refused request
        // has no value, and value() then throws instead of passing for an empty list.
        GameServicesClient::Current()->LoadUnlocked([&](const auto& ids) { unlocked = ids.value(); });
        Settle();
        return unlocked;
    }

    [[nodiscard]] std::vector<GameServicesClient::Score> Scores(int board) {
        std::vector<GameServicesClient::Score> scores;
        GameServicesClient::Current()->LoadScores(GameServices::Database().leaderboards.at(board).Id(),
                                                  [&](const auto& rows) { scores = rows.value(); });
        Settle();
        return scores;
    }

    /// Both sinks' lines that tell of the achievement.
    [[nodiscard]] int UnlockEvents(const AchievementData& achievement) const {
        int events = 0;
        std::ifstream file(dataFolder.path() + "/analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            const auto event = nlohmann::json::parse(line);
            // Each matching line adds 1. The name is compared first, so the parameters are looked
            // up only for unlock events and other events need not carry an achievement_id.
            events +=
                event["name"] == "achievement_unlocked" && event["parameters"]["achievement_id"] == achievement.name;
        }
        return events;
    }
};

}  // namespace

TEST_F(GameServicesFront, OnlyACompletedAchievementIsReportedAndItsEventComesOnceMoreWhileSignedIn) {
    // These are positions in the database's lists. The two assertions below guard the choice: the
    // first achievement must take several steps, so that one step short is possible, and the
    // second must have none, so that a progress of 0 completes it.
    constexpr int STAR_GAZER = 4, FIRST_FLAG = 0;
    const auto& achievements = GameServices::Database().achievements;
    const AchievementData& stepped = achievements.at(STAR_GAZER);
    ASSERT_GT(stepped.increments, 1);
    ASSERT_EQ(achievements.at(FIRST_FLAG).increments, 0);

    // One step short of completion must neither unlock anything nor write an event.
    GameServices::ReportAchievementProgress(STAR_GAZER, stepped.increments - 1);
    Settle();
    EXPECT_THAT(Unlocked(), testing::IsEmpty());
    EXPECT_EQ(UnlockEvents(stepped), 0);

    GameServices::ReportAchievementProgress(STAR_GAZER, stepped.increments);
    GameServices::ReportAchievementProgress(FIRST_FLAG, 0);
    Settle();
    EXPECT_THAT(Unlocked(), testing::UnorderedElementsAre(stepped.Id(), achievements[FIRST_FLAG].Id()));
    // Two moments times two sinks make 4 lines.
    EXPECT_EQ(UnlockEvents(stepped), 4) << "at once and when confirmed, in both sinks";

    GameServices::SignOut();
    // Signed out, nothing confirms the report, so only the immediate event is added, once in each
    // sink: 4 + 2 = 6. Going past the needed steps still counts as completed.
    GameServices::ReportAchievementProgress(STAR_GAZER, stepped.increments * 2);
    Settle();
    EXPECT_EQ(UnlockEvents(stepped), 6) << "at once only";
}

TEST_F(GameServicesFront, ScoresReachTheLeaderboardOnlyWhileSignedIn) {
    constexpr int ONLINE_WINS = 1;
    GameServices::ReportLeaderboard(ONLINE_WINS, 7);
    GameServices::SignOut();
    GameServices::ReportLeaderboard(ONLINE_WINS, 9);
    GameServices::SignIn(SignInInteractivity::NoPrompt);
    game.WaitUntil(GameServices::IsAuthenticated, "the sign-in");
    // The 3 is lower than the 7 already on the board and must not replace it. Had the 9 been kept
    // back until the new sign-in, it would show up as the score.
    GameServices::ReportLeaderboard(ONLINE_WINS, 3);

    const auto scores = Scores(ONLINE_WINS);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].name, GameServices::LocalPlayerName());
    EXPECT_EQ(scores[0].score, 7);
}

TEST_F(GameServicesFront, ARequestThatIsRefusedIsAnsweredWithNothingRatherThanAnEmptyBoard) {
    // It starts out holding an empty list, so the test fails both when no answer comes and when
    // the answer is an empty board. Only an answer without a value clears it.
    std::optional<std::vector<GameServicesClient::Score>> scores = std::vector<GameServicesClient::Score>{};
    GameServicesClient::Current()->LoadScores(std::string(101, 'b'), [&](const auto& rows) { scores = rows; });
    Settle();
    EXPECT_FALSE(scores.has_value());
}

TEST_F(GameServicesFront, ASecondSignInWaitsForTheFirst) {
    GameServices::SignOut();
    std::vector<GameServicesClient::SignInStatus> results;
    // Both requests are made without a frame in between, so the first is still open when the
    // second arrives.
    for (int attempt = 0; attempt < 2; ++attempt)
        GameServicesClient::Current()->Authenticate(SignInInteractivity::NoPrompt,
                                                    [&](auto status) { results.push_back(status); });
    game.WaitUntil([&] { return results.size() == 2; }, "both answers");
    using enum GameServicesClient::SignInStatus;
    // The second request is turned down rather than queued, so its AlreadyInProgress comes before
    // the Success of the first.
    EXPECT_THAT(results, testing::ElementsAre(AlreadyInProgress, Success));
}

TEST_F(GameServicesFront, DecliningToSignInIsRememberedAsOptingOut) {
    GameServices::SignOut();
    GameServices::SignIn(SignInInteractivity::CanPromptAlways);
    game.WaitForText("CONTINUE");
    // Closing the prompt instead of continuing is what counts as declining.
    game.Tap("OnCloseBtn");
    game.Wait(1.0f);
    EXPECT_FALSE(GameServices::IsAuthenticated());
    EXPECT_TRUE(GameServices::playerOptedOut());
}
