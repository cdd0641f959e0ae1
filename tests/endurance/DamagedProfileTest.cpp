/*
 * Overwrites a healthy profile with ruined or hostile contents and checks that the game still
 * starts, plays and keeps what it can. The fixture first plays two clean runs and keeps the saved
 * preferences as JSON; the tests then write spoilt versions to the same path and start the game
 * again. Each game runs in a child process, so the data folder is what carries state from one run
 * to the next.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/GameManager.h"
#include "endurance/Endurance.h"
#include "race/RaceManager.h"
#include "support/TestEngine.h"

using Json = nlohmann::json;

namespace {

constexpr int COINS = 4321;

// Between them these miss on range, type, length and shape. Two look like packed records whose
// fields are themselves out of range.
const std::vector<Json> HOSTILE_VALUES{-1,
                                       INT32_MAX,
                                       -1e300,
                                       "",
                                       "kart:sprint_class:x:99:-7:nan:~~,driver::-1:999:,,:::",
                                       "2:9:-1:inf:nan,99:-3:1e99:x,::::,-9223372036854775808:9223372036854775807:1000",
                                       std::string(100'000, '9'),
                                       Json::array({nullptr})};

struct DamagedProfile : Endurance {
    void SetUp() override {
        ASSERT_TRUE(Run([](PlayedGame& game) {
            game.Wait(1.0f);
            PlayerSettings::Local()->tutorialActive = false;
            PlayerSettings::Local()->SetCoins(COINS);
            GameSaver::HardSave();
        }));
        // A second run, so that the last good copy holds the coins too.
        ASSERT_TRUE(Run([](PlayedGame&) {}));
        good = Json::parse(std::ifstream(file));
    }

    /// Through the shop and into a race, with nothing going wrong in the game's own code.
    bool PlaysWith(const Json& preferences) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game starts.
        std::ofstream(file) << preferences;
        // Clears cloud data left by earlier runs. A -wal file can hold writes not yet moved into
        // its database, so both go.
        for (const char* cloud : {"/services.db", "/services.db-wal"}) std::filesystem::remove(folder.path() + cloud);
        return Run([&](PlayedGame& game) {
            const LogCapture log;
            PlayerSettings& profile = *PlayerSettings::Local();
            EXPECT_GE(profile.coins(), 0);
            // The exact amount can be asked for just when the damage spared both the coins and the
            // first-run mark; otherwise it must merely not be negative.
            if (preferences["player_cash"] == COINS && preferences["first run"] == 1) {
                EXPECT_EQ(profile.coins(), COINS);
            }
            profile.tutorialActive = false;
            for (const char* button : {"OnShopBtn", "OnDriversBtn", "OnCustomizeBtn", "OnNextBtn"}) game.Tap(button);
            game.Wait(1.0f);
            // A failed ASSERT returns from this lambda and no further; Run then counts the failure
            // and returns false.
            ASSERT_TRUE(GameManager::Instance()->StartRace());
            game.WaitUntil([] { return RaceManager::Instance().currentState() == "Racing"; }, "the race");
            game.Wait(1.0f);
            EXPECT_FALSE(log.Contains(" failed: "));
        });
    }

    const std::string file = folder.path() + "/preferences.json";
    Json good;
};

}  // namespace

TEST_F(DamagedProfile, ARuinedFileIsSetAsideForTheLastGoodCopy) {
    const std::string whole = good.dump();
    std::string noise;
    // The fixed seed gives the same noise on each run.
    for (RandomStream random(1); noise.size() < whole.size();) noise += static_cast<char>(random.Range(0, 256));

    for (const std::string& ruin : {whole.substr(0, whole.size() / 2), std::string(), noise}) {
        std::ofstream(file) << ruin;
        EXPECT_TRUE(Run([](PlayedGame& game) {
            EXPECT_GT(game.warnings(), 0);
            EXPECT_EQ(PlayerSettings::Local()->coins(), COINS);
        })) << ruin.size()
            << " bytes";
    }
    // The number grows with each ruined file, so the third is kept under 3.
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/preferences.damaged-3.json"));
}

TEST_F(DamagedProfile, HostileValuesAllAtOnceLeaveAPlayableGame) {
    for (const Json& hostile : HOSTILE_VALUES) {
        Json preferences = good;
        for (Json& value : preferences) value = hostile;
        preferences["first run"] = 1;
        EXPECT_TRUE(PlaysWith(preferences)) << hostile.dump().substr(0, 80);
    }
}

TEST_F(DamagedProfile, AHostileValueIsNamedWithWhatIsUsedInItsPlace) {
    Json preferences = good;
    preferences["settings_controls"] = INT32_MAX;
    preferences["player_gems"] = "-1";
    std::ofstream(file) << preferences;
    EXPECT_TRUE(Run([](PlayedGame&) {
        // What was read at the start is read again, while the log is listened to.
        const LogCapture log;
        PlayerSettings::Local()->LoadDataFromSource(GameSaver::DATASOURCE::LOCAL);
        EXPECT_TRUE(log.Contains(R"("settings_controls" held "2147483647", which could not be used as it stood; "3")"));
        EXPECT_TRUE(log.Contains(R"("player_gems" held "-1", which could not be used as it stood; "0" is used.)"));
        EXPECT_FALSE(log.Contains(R"("player_cash")"));
        EXPECT_EQ(PlayerSettings::Local()->coins(), COINS);
    }));
}

TEST_F(DamagedProfile, OneHostileValueCostsOnlyItself) {
    // Numbered keys are read by the same code, so one stands for its family.
    std::set<std::string> families;
    std::size_t turn = 0;
    for (const auto& entry : good.items()) {
        const std::string& key = entry.key();
        // Trailing digits are cut off, so "slot12" and "slot3" would share the family "slot", and
        // the first key seen is the one tried.
        if (!families.insert(key.substr(0, key.find_last_not_of("0123456789") + 1)).second) continue;
        for (const Json& hostile : HOSTILE_VALUES) {
            constexpr std::size_t SHORT_FORM_STRIDE = 29;
            // The short form tries one pair in 29. As 29 shares no factor with the eight hostile
            // values, the value moves on along with the key: turns 0, 29, 58 and 87 use values 0,
            // 5, 2 and 7.
            if (!InFull() && turn++ % SHORT_FORM_STRIDE != 0) continue;
            Json preferences = good;
            preferences[key] = hostile;
            EXPECT_TRUE(PlaysWith(preferences)) << key << " = " << hostile.dump().substr(0, 80);
        }
    }
}
