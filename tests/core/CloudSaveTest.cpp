/*
 * Plays saving and loading through the cloud against a snapshot held in memory, with no network. A
 * request to the fake cloud is queued and answered when the test says so, which lets a test stop
 * halfway through a save. Signing in installs the fake, raises the sign-in event and answers
 * whatever follows from it. The tests then compare the profile, the bytes in the cloud and the
 * number of waiting requests.
 */
#include <fmt/core.h>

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
    // Like the other requests, this copies what it needs into the queued answer, because the
    // arguments are gone by the time it runs. The status, though, is read from the fake when the
    // answer is given.
    void Open(const std::string& fileName, std::function<void(Status, const Metadata&)> onOpened) override {
        answers.push_back([=, this] { onOpened(openStatus, {fileName}); });
    }
    void Read(const Metadata&, std::function<void(Status, const Content&)> onRead) override {
        // Hands over the content as it is when the answer is given, not as it was when it was
        // asked for.
        answers.push_back([=, this] { onRead(Status::Success, content); });
    }
    // The new content is in place at once, and only the confirmation waits. A test can therefore
    // see what was sent before it answers.
    void Commit(const Metadata& snapshot, Content newContent, std::function<void(Status)> onCommitted) override {
        metadata = snapshot;
        content = std::move(newContent);
        answers.push_back([=] { onCommitted(Status::Success); });
    }
    void ShowSelection(const Selection&, std::function<void(const std::optional<Metadata>&)> onClosed) override {
        // Stands for a player who picks a snapshot; the dialog is never closed without a choice.
        answers.push_back([=] { onClosed(Metadata{"picked"}); });
    }

    void AnswerOne() {
        // The answer runs while it is still in the queue. It may ask for more, which is added at
        // the back, and a deque keeps its elements in place when that happens. Removing the answer
        // first would destroy the function before it ran. The queue must not be empty here.
        answers.front()();
        answers.pop_front();
    }
    // Also gives the answers to requests that were made by earlier answers, so a whole chain such
    // as open, read and commit has ended when this returns.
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
        // The client must be in place before the event is raised, because the handlers turn to it.
        SavedGamesClient::current = &cloud;
        GameServices::OnAuthentictionSuccess.Raise();
        cloud.Answer();
    }

    void SaveWithCoins(int coins) {
        Profile().SetCoins(coins);
        // Starts the save; the answers that follow let it run to its end.
        GameSaver::SoftSave();
        cloud.Answer();
    }

    FakeCloud cloud;
};

}  // namespace

// Snapshots already in the cloud are read by these names, in this order.
TEST_F(CloudSave, EveryEntryIsWrittenUnderItsOwnNameInItsOwnPlace) {
    std::vector<std::string> expected = {"player_cash",
                                         "player_gems",
                                         "player_selectedKart",
                                         "player_selectedDriver",
                                         "player_purchasedItems_and_upgrades",
                                         "rounds",
                                         "daily_special_items_on_sale_karts",
                                         "daily_special_items_on_sale_drivers"};
    for (int category = 0; category < 5; ++category)
        expected.push_back("daily_special_items_on_sale_cosmeticsCat" + std::to_string(category));
    for (const char* key :
         {"settings_controls", "settings_sound", "settings_gameCenter", "settings_music", "settings_cloudSaving",
          "settings_steeringSensitivity", "settings_pedalPressurePercent", "raceCount", "singleplayer1stPlaceCount",
          "adGemsCollected", "multiplayerRaceCount", "multiplayerWinsCount", "hattrickCounter", "hattricks",
          "hasProvidedRating", "allowInterstitialAds"})
        expected.emplace_back(key);
    for (int booster = 0; booster < 3; ++booster) expected.push_back("boosters_quantity" + std::to_string(booster));
    for (int achievement = 0; achievement < 14; ++achievement)
        expected.push_back("achievement_stepsCompleted" + std::to_string(achievement));
    // The fixture has six rounds, and each writes its two messages side by side rather than all
    // the first ones before the second ones.
    for (int round = 0; round < 6; ++round) {
        expected.push_back("avatarPopup_shown_round_preRace" + std::to_string(round));
        expected.push_back("avatarPopup_shown_round_postRace" + std::to_string(round));
    }
    expected.insert(expected.end(), {"tutorial", "coinDoubler"});

    SignIn();
    SaveWithCoins(1);
    // Content that cannot be read becomes an empty list, so the comparison below fails and shows
    // the names that were expected.
    const auto pairs = Snapshot::Read(cloud.content).value_or(Snapshot::Pairs());
    std::vector<std::string> written;
    for (const auto& [key, value] : pairs) written.push_back(key);
    EXPECT_EQ(written, expected);
}

TEST_F(CloudSave, ANewDeviceRestoresTheProfileBeforeItMayOverwriteIt) {
    SignIn();
    // Index 2 is round 3, which becomes the current round and so appears in the description of the
    // snapshot.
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

    // After a reinstall the profile is new. Saving it before the snapshot has been read would
    // replace 1500 coins with 5, so the cloud must stay as it was.
    Reinstall();
    SaveWithCoins(5);
    EXPECT_EQ(cloud.content, saved);

    SignIn();
    EXPECT_EQ(Profile().coins(), 1500);
    EXPECT_EQ(Profile().panel.steeringSensitivity, 0.1f);
    EXPECT_EQ(Profile().currentRound()->roundNumber(), 3);
    // Restoring must not change the snapshot either, while the coins do reach the preferences on
    // the device.
    EXPECT_EQ(cloud.content, saved);
    EXPECT_EQ(Preferences::GetInt("player_cash"), 1500);
}

TEST_F(CloudSave, ASnapshotThatIsNoProfileLoadsNothing) {
    // No bytes at all, bytes that are no snapshot, a snapshot without entries, one without rounds,
    // and one whose rounds are empty. The fourth holds 9 coins, which must not be taken over on
    // their own.
    const SavedGamesClient::Content refused[] = {{},
                                                 {1, 2, 3},
                                                 Snapshot::Write(Snapshot::Pairs{}),
                                                 Snapshot::Write({{"player_cash", "9"}}),
                                                 Snapshot::Write({{"rounds", ""}})};
    for (const auto& content : refused) {
        Reinstall();
        Profile().SetCoins(70);
        cloud.content = content;
        SignIn();
        EXPECT_EQ(Profile().coins(), 70);
        // A refused snapshot does not block saving, or the player's progress would stay out of the
        // cloud from then on.
        EXPECT_TRUE(GameSaver::allowCloudSaving);
    }
}

TEST_F(CloudSave, AnExistingInstallLoadsOnlyWhenThePlayerPicksTheSnapshot) {
    SignIn();
    // Unlike a reinstall, a restart keeps what is on the device, so the next sign-in does not load
    // the snapshot by itself.
    Restart();
    cloud.content = Snapshot::Write({{"rounds", "2:3:0:0:0"}, {"player_cash", "abc"}, {"coinDoubler", "tRUE"}});
    Profile().SetCoins(70);
    SignIn();
    EXPECT_EQ(Profile().coins(), 70);

    GameSaver::ShowNativePopup();
    cloud.Answer();
    // Coins that are no number become 0, and the truth value is read whatever its capitals. The
    // snapshot names neither kart nor driver, yet the profile must end up with both.
    EXPECT_EQ(Profile().coins(), 0);
    EXPECT_EQ(Profile().NumberOfStars(), 3);
    EXPECT_TRUE(Profile().coinDoubler);
    EXPECT_TRUE(Profile().Kart() && Profile().Driver());
}

// Upgrades and paint belong to the career that paid for them, and go with it.
TEST_F(CloudSave, APickedSnapshotTakesBackWhatItsCareerNeverBought) {
    SignIn();
    Profile().SetCoins(5000);
    // Evaluated from left to right, so the kart is owned before its upgrade is bought.
    ASSERT_TRUE(Kart("v2").Buy() && Kart("v2").upgrades[KartData::TIRES].Buy() && Driver("d1").upgrades[0].Buy());
    Cosmetic("red").Activate(Driver("d1"), Kart("v2"));
    // Finishes the saves that the purchases started. Left waiting, they could write over the
    // snapshot that is put in place next.
    cloud.Answer();

    cloud.content = Snapshot::Write({{"rounds", "2:0:0:0:0"}});
    GameSaver::ShowNativePopup();
    cloud.Answer();

    ASSERT_FALSE(Kart("v2").Purchased());
    EXPECT_EQ(Kart("v2").upgrades[KartData::TIRES].Pips(), 0);
    // Blue is the kart's own colour, to which it returns when the red paint is taken away.
    EXPECT_EQ(Kart("v2").SelectedChassisColor()->saveKey, "blue");
    EXPECT_EQ(Driver("d1").upgrades[0].Pips(), 0);
}

TEST_F(CloudSave, ALateFirstSignInKeepsTheCareerThatHasGoneFurther) {
    // The second number is the round's stars: one in the cloud against three here.
    cloud.content = Snapshot::Write({{"rounds", "2:1:0:0:0"}});
    Profile().roundData[0].SetStars(3);
    SignIn();

    EXPECT_EQ(Profile().NumberOfStars(), 3);
    // Keeping the career here also sends it to the cloud, where the three stars replace the one.
    EXPECT_THAT(Snapshot::Read(cloud.content).value(),
                testing::Contains(testing::Pair("rounds", testing::StartsWith("2:3:"))));

    // A snapshot that the player picks is loaded all the same.
    cloud.content = Snapshot::Write({{"rounds", "2:1:0:0:0"}});
    GameSaver::ShowNativePopup();
    cloud.Answer();
    EXPECT_EQ(Profile().NumberOfStars(), 1);
}

// Stars measure how far a career has gone; a player who has earned none yet always gets the snapshot.
TEST_F(CloudSave, AFirstSignInKeepsTheCareerHereOnlyIfItHasEarnedAsManyStars) {
    struct Case {
        int starsHere, starsInTheCloud;
        bool kept;
    };
    // No stars on either side loads the snapshot, although the numbers are equal. At 2 against 2
    // the career here stays, and at 1 against 3 it gives way.
    for (const auto& [starsHere, starsInTheCloud, kept] : {Case{0, 0, false}, {2, 2, true}, {1, 3, false}}) {
        // Makes the sign-in below the first one of a new install again, which the comparison of
        // stars depends on.
        Reinstall();
        cloud.content =
            Snapshot::Write({{"rounds", fmt::format("2:{}:0:0:0", starsInTheCloud)}, {"player_cash", "900"}});
        Profile().roundData[0].SetStars(starsHere);
        Profile().SetCoins(70);
        SignIn();
        EXPECT_EQ(Profile().coins(), kept ? 70 : 900)
            << starsHere << " stars here, " << starsInTheCloud << " in the cloud";
    }
}

TEST_F(CloudSave, NothingIsSentOverAnUnreadSnapshotOrForAPlayerWhoOptedOut) {
    // The snapshot cannot be opened, so it is unknown what it holds. Cloud saving stays allowed,
    // yet the save that follows must not be sent.
    cloud.openStatus = SavedGamesClient::Status::TimeoutError;
    SignIn();
    EXPECT_TRUE(GameSaver::allowCloudSaving);
    cloud.openStatus = SavedGamesClient::Status::Success;
    SaveWithCoins(1);

    // This time the snapshot is read, so only the player's choice holds back the second save.
    SignIn();
    GameServices::SetPlayerOptedOut(true);
    SaveWithCoins(2);
    // One check serves both saves: had either been sent, the content would no longer be empty.
    EXPECT_THAT(cloud.content, testing::IsEmpty());
}

TEST_F(CloudSave, SavesThatOverlapGoOneAtATimeAndEndWithTheLatestProfile) {
    SignIn();
    for (const int coins : {1, 2, 3, 4}) {
        Profile().SetCoins(coins);
        GameSaver::SoftSave();
        // A save that comes while another is under way adds no request of its own.
        EXPECT_EQ(cloud.RequestsUnderWay(), 1u);
        // Moves the first save on by one step, so that the saves with 3 and 4 coins meet it at a
        // later stage than the one with 2.
        if (coins == 2) cloud.AnswerOne();
    }
    cloud.Answer();
    EXPECT_THAT(Snapshot::Read(cloud.content).value().front(), testing::Pair("player_cash", "4"));
}
