/*
 * Follows careers through the game services across several runs, machines and accounts. Each run
 * is a child process, so a later run sees only what was saved in the folder or the store. The
 * folders home and away act as two machines that share a store when both are given the server's
 * URL; with an empty address the game uses a store in its own folder. Copying the account file
 * makes both machines the same player.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/GameManager.h"
#include "core/profile/PlayerSettings.h"
#include "engine/base/MainThread.h"
#include "platform/game_services/GameServicesClient.h"
#include "platform/game_services/store/ServicesStore.h"
#include "playtest/ChildProcess.h"
#include "playtest/PlayedGame.h"
#include "playtest/TemporaryFolder.h"
#include "services/game_services/GameServices.h"
#include "support/ChildProgram.h"

namespace {

namespace fs = std::filesystem;

struct CloudCareer : testing::Test {
    /// One run of the game, from its start menu to an orderly exit.
    static void Run(const TemporaryFolder& folder, const std::string& services,
                    const std::function<void(PlayedGame&)>& play) {
        EXPECT_TRUE(RunInChildProcess([&] {
            PlayedGame game(
                {.game = {.dataFolder = folder.path(), .services = services, .display = Application::Display::None}});
            game.WaitForText("PLAY");
            // Gives the sign-in and the restore time to finish before the step reads or changes
            // the profile.
            game.Wait(1.0f);
            play(game);
            // An expectation that fails in the child is recorded there and not in the parent. The
            // exception makes the child fail, which the EXPECT_TRUE around it then reports.
            if (HasFailure()) throw PlaytestFailure("an expectation failed");
        }));
    }

    // Returns a step for Run, with copies of both numbers because it outlives this call. It
    // changes the first round only, so on an empty profile the total that Expect reads equals the
    // stars given here.
    static auto Earn(int stars, int coins) {
        return [=](PlayedGame&) {
            PlayerSettings::Local()->roundData[0].SetStars(stars);
            PlayerSettings::Local()->SetCoins(coins);
        };
    }

    static auto Expect(int stars, int coins) {
        return [=](PlayedGame&) {
            EXPECT_EQ(PlayerSettings::Local()->NumberOfStars(), stars);
            EXPECT_EQ(PlayerSettings::Local()->coins(), coins);
        };
    }

    /// The preference store and its copies go, and the account and the store of the game services stay.
    static void ForgetLocalProfile(const TemporaryFolder& folder) {
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (file.path().filename().string().starts_with("preferences")) fs::remove(file);
        }
    }

    // Afterwards both machines sign in with the same name and token. The overwriting matters if
    // the other machine already has an account of its own.
    void CopyAccount() const { fs::copy(home.path() + "/account", away.path(), fs::copy_options::overwrite_existing); }

    static constexpr const char* NOWHERE = "http://127.0.0.1:1";
    // The order counts: the server needs the host folder for its database, and the URL is read
    // from the server's output. Destruction runs in reverse, so the server goes before the folder.
    TemporaryFolder home, away, host;
    ChildProgram server{"brumblo-server", {"--port", "0", "--services-port", "0", "--database", host.path() + "/db"}};
    const std::string url = server.ReadAfter("Game services at ");
};

}  // namespace

TEST_F(CloudCareer, ANewInstallRestoresFromTheStoreInItsFolder) {
    Run(home, "", Earn(2, 500));
    // With the preferences gone, the snapshot in the folder's own store is the only copy of the
    // career.
    ForgetLocalProfile(home);
    Run(home, "", Expect(2, 500));
}

TEST_F(CloudCareer, ItFollowsItsAccountToAnotherMachineAndIsNeverOverwrittenUnread) {
    Run(home, url, Earn(2, 500));
    CopyAccount();
    // This career starts offline, before the machine has read the store even once. At the first
    // read the 2 stars in the store win over the 1 star here.
    Run(away, NOWHERE, Earn(1, 10));
    Run(away, url, Expect(2, 500));
}

TEST_F(CloudCareer, AnAddressWithASlashAtItsEndIsTheSameStore) {
    Run(home, url, Earn(2, 500));
    CopyAccount();
    Run(away, url, Earn(3, 10));
    // Home has read this store before, so it keeps its 2 stars and 500 coins although the store
    // now holds 3 stars and 10. If the slash made it a new store, this would be a first read, and
    // the career with more stars would replace them.
    Run(home, url + "/", Expect(2, 500));
}

TEST_F(CloudCareer, TheStartMenuShowsTheRestoredCareerAtOnce) {
    Run(home, url, Earn(2, 500));
    CopyAccount();
    Run(away, url, [](PlayedGame& game) {
        Expect(2, 500)(game);
        // Looks without another tap, so the menu has to refresh itself after the restore.
        EXPECT_TRUE(game.Shows("2/900"));
        EXPECT_FALSE(game.Shows("0/900"));
    });
}

TEST_F(CloudCareer, AProfileThatGotFurtherBeforeItsFirstReadIsKept) {
    Run(home, url, Earn(2, 500));
    CopyAccount();
    Run(away, NOWHERE, Earn(3, 10));
    // The 3 stars made offline win over the 2 in the store, although they come with only 10 coins
    // instead of 500.
    Run(away, url, Expect(3, 10));
    // Home does not take over the newer snapshot by itself, so it is loaded by hand from the saved
    // games.
    Run(home, url, [](PlayedGame& game) {
        for (const char* button : {"OnGameCenterBtn", "OnSavedGamesBtn", "OnAgreeBtn"}) game.Tap(button);
        game.Wait(1.0f);
        Expect(3, 10)(game);
    });
}

TEST_F(CloudCareer, ASnapshotThatWasRefusedIsReplacedByTheNextSave) {
    const Account account = Account::LoadOrCreate(home.path() + "/account", "Ada");
    const auto send = [&](const char* operation, const char* body) {
        // The store is opened for a single request and closed again, so the test does not keep the
        // database open while the game runs.
        return ServicesStore({home.path() + "/services.db"}).Send({operation, account, body}).body;
    };
    send("sign-in", "{}");
    // The store accepts this content, but the game cannot restore a career from it. It must not
    // block later saves either, which the changed content and the last run confirm.
    send("commit-snapshot",
         R"({"name": "default_saved_game", "description": "", "secondsPlayed": 0, "content": "Tm9wZQ=="})");
    Run(home, "", Earn(1, 10));
    EXPECT_NE(send("read-snapshot", R"({"name": "default_saved_game"})"), R"({"content":"Tm9wZQ=="})");
    ForgetLocalProfile(home);
    Run(home, "", Expect(1, 10));
}

TEST_F(CloudCareer, ClosingThePopupSignedOutOptsOutUntilASignInSucceeds) {
    Run(home, "", [](PlayedGame& game) {
        for (const char* button : {"OnGameCenterBtn", "OnSignOutBtn", "OnCloseBtn"}) game.Tap(button);
    });
    Run(home, "", [](PlayedGame& game) {
        game.Tap("OnGameCenterBtn");
        game.WaitForText("Not Signed-in");
        game.Tap("OnSignOutBtn");
        game.Tap("OnAgreeBtn");
        // Set after the tap that starts the sign-in, so that only its success can clear the
        // choice.
        GameServices::SetPlayerOptedOut(true);
        game.WaitForText("Signed-in as");
        EXPECT_FALSE(GameServices::playerOptedOut());
    });
}

TEST_F(CloudCareer, ASignInThatFailsSaysWhy) {
    // Two accounts with the same name and different tokens. Home signs in first, so the store then
    // refuses the name to the other.
    std::ignore = Account::LoadOrCreate(home.path() + "/account", "Ada");
    std::ignore = Account::LoadOrCreate(away.path() + "/account", "Ada");
    Run(home, url, Earn(2, 500));
    for (const auto& attempt :
         {std::pair<std::string, const char*>{NOWHERE, "No Connection..."}, {url, "name is taken"}}) {
        Run(away, attempt.first, [&](PlayedGame& game) {
            for (const char* button : {"OnGameCenterBtn", "OnSignOutBtn", "OnAgreeBtn"}) game.Tap(button);
            game.WaitForText(attempt.second);
            // A failed sign-in must not bring over anything of the career stored under that name.
            Expect(0, 0)(game);
        });
    }
}

TEST_F(CloudCareer, RemoteValuesOnceActivatedOutlastTheirSource) {
    std::ofstream(home.path() + "/remote_config.json") << R"({"interstitial_ads_min_round": 1})";
    const auto expectMinimumRound = [](int round) {
        return [=](PlayedGame&) { EXPECT_EQ(GameManager::minRoundCanShowInterstitial, round); };
    };
    Run(home, "", expectMinimumRound(1));
    // The store that supplied the value is out of reach, so the 1 has to come from what the
    // previous run kept. The other machine has never received it and falls back to the default.
    Run(home, NOWHERE, expectMinimumRound(1));
    Run(away, NOWHERE, expectMinimumRound(GameManager::minRoundCanShowInterstitial_default));
}

TEST_F(CloudCareer, AnotherAccountOnTheSameMachineGetsItsOwnCareerAndLeavesTheFirstOne) {
    std::ignore = Account::LoadOrCreate(away.path() + "/account", "Bea");
    Run(away, url, Earn(1, 10));
    Run(home, url, Earn(3, 500));
    const std::string ada = home.path() + "/ada";
    fs::rename(home.path() + "/account", ada);
    fs::copy(away.path() + "/account", home.path());
    // The folder still holds the first account's 3 stars, yet the 1 star of the second account has
    // to win, as careers are compared within one account only.
    Run(home, url, Expect(1, 10));
    // Now this machine can only read the store, which shows that the first account's career was
    // not saved under the second.
    ForgetLocalProfile(away);
    Run(away, url, Expect(1, 10));
    fs::rename(ada, home.path() + "/account");
    Run(home, url, Expect(3, 500));
}

TEST_F(CloudCareer, SigningInAsAnotherAccountDuringARunBringsThatAccountsCareer) {
    std::ignore = Account::LoadOrCreate(away.path() + "/account", "Bea");
    Run(away, url, Earn(1, 10));
    Run(home, url, Earn(3, 500));
    Run(home, url, [&](PlayedGame& game) {
        GameServices::SignOut();
        // Has to come between the sign-out and the sign-in, so that the sign-in finds the other
        // account's file.
        fs::copy(away.path() + "/account", home.path(), fs::copy_options::overwrite_existing);
        GameServices::SignIn(SignInInteractivity::NoPrompt);
        game.Wait(1.0f);
        Expect(1, 10)(game);
        Earn(2, 20)(game);
    });
    ForgetLocalProfile(away);
    Run(away, url, Expect(2, 20));
}

TEST_F(CloudCareer, SigningOutWhileTheSnapshotIsOnItsWayKeepsTheCareerAndTheChoice) {
    Run(home, url, Earn(2, 500));
    CopyAccount();
    // Leaves a career that has not met the store yet, along with the choice to stay signed out, so
    // the next run does not sign in until the test asks for it.
    Run(away, NOWHERE, [](PlayedGame& game) {
        Earn(1, 10)(game);
        GameServices::SignOut();
    });
    Run(away, url, [](PlayedGame& game) {
        // The restore has asked for the snapshot's content by the time this runs; the sign-out overtakes its answer.
        static constexpr char SIGN_OUT{};
        // The variable's address serves only as the key of the subscription, and being static it
        // needs no capture.
        GameServices::OnAuthentictionSuccess.Subscribe(&SIGN_OUT, [] {
            // Without this the second sign-in below would be cut short as well.
            GameServices::OnAuthentictionSuccess.Unsubscribe(&SIGN_OUT);
            GameServicesClient::Current()->WaitUntilIdle();
            MainThread::Post(GameServices::SignOut);
        });
        GameServices::SignIn(SignInInteractivity::NoPrompt);
        game.Wait(1.0f);
        EXPECT_FALSE(GameServices::IsAuthenticated());
        EXPECT_TRUE(GameServices::playerOptedOut());
        // If the late answer were still applied, the 2 stars and 500 coins of the store would
        // appear here.
        Expect(1, 10)(game);

        Earn(3, 10)(game);
        GameServices::SignIn(SignInInteractivity::NoPrompt);
        game.Wait(1.0f);
        // This sign-in completes the first read, and the 3 local stars win over the 2 in the
        // store.
        Expect(3, 10)(game);
    });
}
