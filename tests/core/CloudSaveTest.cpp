#include <deque>

#include "core/GameFixture.h"
#include "core/save/snapshot/Snapshot.h"
#include "platform/game_services/SavedGamesClient.h"
#include "services/game_services/GameServices.h"

namespace Snapshot = PellomarKit::SaveSystem::Snapshot;

namespace {

/// One snapshot in memory, which answers when it is told to.
class FakeCloud final : public SavedGamesClient {
public:
    void Open(const std::string& fileName, std::function<void(Status, const Metadata&)> onOpened) override {
        answers.push_back([=, this] { onOpened(openStatus, {fileName}); });
    }
    void Read(const Metadata&, std::function<void(Status, const Content&)> onRead) override {
        answers.push_back([=, this] { onRead(Status::Success, content); });
    }
    void Commit(const Metadata& snapshot, Content newContent, std::function<void(Status)> onCommitted) override {
        metadata = snapshot;
        content = std::move(newContent);
        answers.push_back([=] { onCommitted(Status::Success); });
    }
    void ShowSelection(const Selection&, std::function<void(const std::optional<Metadata>&)> onClosed) override {
        answers.push_back([=] { onClosed(Metadata{"picked"}); });
    }

    void AnswerOne() {
        answers.front()();
        answers.pop_front();
    }
    void Answer() {
        while (!answers.empty()) AnswerOne();
    }
    [[nodiscard]] size_t RequestsUnderWay() const { return answers.size(); }

    Status openStatus = Status::Success;
    Metadata metadata;
    Content content;

private:
    std::deque<Callback> answers;
};

class CloudSave : public GameFixture {
protected:
    void SignIn() {
        SavedGamesClient::current = &cloud;
        GameServices::OnAuthentictionSuccess.Raise();
        cloud.Answer();
    }

    void SaveWithCoins(int coins) {
        Profile().SetCoins(coins);
        GameSaver::SoftSave();
        cloud.Answer();
    }

    FakeCloud cloud;
};

}  // namespace

TEST_F(CloudSave, ANewDeviceRestoresTheProfileBeforeItMayOverwriteIt) {
    SignIn();
    Profile().roundData[2] = RoundSaveData("2:1:0:0:0");
    Profile().panel.steeringSensitivity = 0.1f;
    Profile().tutorialActive = false;
    SaveWithCoins(1500);
    EXPECT_EQ(cloud.metadata.fileName, "default_saved_game");
    EXPECT_EQ(cloud.metadata.description, "Round 3 with 1,500 coins");
    const auto saved = cloud.content;
    const auto pairs = Snapshot::Read(saved).value();
    EXPECT_THAT(pairs.front(), testing::Pair("player_cash", "1500"));
    EXPECT_THAT(pairs.back(), testing::Pair("coinDoubler", "False"));

    Reinstall();
    SaveWithCoins(5);
    EXPECT_EQ(cloud.content, saved);

    SignIn();
    EXPECT_EQ(Profile().coins(), 1500);
    EXPECT_EQ(Profile().panel.steeringSensitivity, 0.1f);
    EXPECT_EQ(Profile().currentRound()->roundNumber(), 3);
    EXPECT_EQ(cloud.content, saved);
    EXPECT_EQ(Preferences::GetInt("player_cash"), 1500);
}

TEST_F(CloudSave, ASnapshotThatIsNoProfileLoadsNothing) {
    const SavedGamesClient::Content refused[] = {
        {}, {1, 2, 3}, Snapshot::Write({}), Snapshot::Write({{"player_cash", "9"}}), Snapshot::Write({{"rounds", ""}})};
    for (const auto& content : refused) {
        Reinstall();
        Profile().SetCoins(70);
        cloud.content = content;
        SignIn();
        EXPECT_EQ(Profile().coins(), 70);
        EXPECT_TRUE(GameSaver::allowCloudSaving);
    }
}

TEST_F(CloudSave, AnExistingInstallLoadsOnlyWhenThePlayerPicksTheSnapshot) {
    SignIn();
    Restart();
    cloud.content = Snapshot::Write({{"rounds", "2:3:0:0:0"}, {"player_cash", "abc"}, {"coinDoubler", "tRUE"}});
    Profile().SetCoins(70);
    SignIn();
    EXPECT_EQ(Profile().coins(), 70);

    GameSaver::ShowNativePopup();
    cloud.Answer();
    EXPECT_EQ(Profile().coins(), 0);
    EXPECT_EQ(Profile().NumberOfStars(), 3);
    EXPECT_TRUE(Profile().coinDoubler);
    EXPECT_TRUE(Profile().Kart() && Profile().Driver());
}

TEST_F(CloudSave, ALateFirstSignInKeepsTheCareerThatHasGoneFurther) {
    cloud.content = Snapshot::Write({{"rounds", "2:1:0:0:0"}});
    Profile().roundData[0].SetStars(3);
    SignIn();

    EXPECT_EQ(Profile().NumberOfStars(), 3);
    EXPECT_THAT(Snapshot::Read(cloud.content).value(),
                testing::Contains(testing::Pair("rounds", testing::StartsWith("2:3:"))));
}

TEST_F(CloudSave, NothingIsSentOverAnUnreadSnapshotOrForAPlayerWhoOptedOut) {
    cloud.openStatus = SavedGamesClient::Status::TimeoutError;
    SignIn();
    EXPECT_TRUE(GameSaver::allowCloudSaving);
    cloud.openStatus = SavedGamesClient::Status::Success;
    SaveWithCoins(1);

    SignIn();
    GameServices::SetPlayerOptedOut(true);
    SaveWithCoins(2);
    EXPECT_THAT(cloud.content, testing::IsEmpty());
}

TEST_F(CloudSave, SavesThatOverlapGoOneAtATimeAndEndWithTheLatestProfile) {
    SignIn();
    for (const int coins : {1, 2, 3, 4}) {
        Profile().SetCoins(coins);
        GameSaver::SoftSave();
        EXPECT_EQ(cloud.RequestsUnderWay(), 1u);
        if (coins == 2) cloud.AnswerOne();
    }
    cloud.Answer();
    EXPECT_THAT(Snapshot::Read(cloud.content).value().front(), testing::Pair("player_cash", "4"));
}
