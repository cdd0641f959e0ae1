/*
 * Follows the player's profile between memory, the preferences store and the disk, and into the
 * reports and room properties made from it. Most tests change the profile or tamper with the
 * stored text, restart the game, and compare what was loaded or written back. A restart gives no
 * warning, so only what had reached the disk by then survives it. Loading repairs values it can't
 * use and logs each repair, while well-formed items it doesn't know are kept.
 */
#include <climits>
#include <fstream>
#include <sstream>

#include "core/GameFixture.h"
#include "core/profile/ProfileReports.h"
#include "engine/input/Lifecycle.h"
#include "services/ads/AdsManager.h"
#include "services/game_services/GameServices.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* OWNED_ITEMS = "player_purchasedItems_and_upgrades";
// Seven rounds separated by commas, with five fields each. The second field holds the stars, from
// 0 to 3.
constexpr const char* NEW_CAREER = "2:0:0:0:0,1:0:0:0:0,0:0:0:0:0,0:0:0:0:0,0:0:0:0:0,0:0:0:0:0,0:0:0:0:0";

class PlayerProfile : public GameFixture {
protected:
    // Reads the file itself and not the store, so a value that is only held in memory is not
    // mistaken for a saved one.
    [[nodiscard]] std::string FileOnDisk() const {
        std::ostringstream text;
        text << std::ifstream(dataFolder->path() + "/preferences.json").rdbuf();
        return text.str();
    }
};

}  // namespace

TEST_F(PlayerProfile, ANewInstallStartsTheTutorialWithTheFirstOfEverything) {
    EXPECT_TRUE(Profile().tutorialActive && Profile().musicState() && Game().AudioEnabled());
    EXPECT_FALSE(GameServices::playerOptedOut() || GameSaver::allowCloudSaving);
    EXPECT_EQ(Profile().panel.controlsState, ControlScheme::Tilt);
    EXPECT_EQ(Profile().panel.steeringSensitivity, 1.0f);
    EXPECT_THAT(Profile().purchasedItemKeys, ElementsAre("driver:d1", "kart:vintage_class:v1", Cosmetic("cap").Key()));
    // Compares addresses: the selected kart is the catalogue's own object and not a copy.
    EXPECT_EQ(Profile().Kart().get(), &Kart("v1"));
    EXPECT_THAT(Profile().driverRaceNumber, testing::AllOf(testing::Ge(1), testing::Le(98)));
    EXPECT_EQ(Preferences::GetString("rounds"), NEW_CAREER);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(PlayerProfile, SurvivesARestartUnchanged) {
    Profile().SetCoins(5000);
    Profile().SetGems(9);
    ASSERT_TRUE(Kart("v2").Buy() && Driver("d2").Buy() && Kart("v2").upgrades[KartData::TIRES].Buy());
    Driver("d2").raceNumber = 42;
    Driver("d2").nationality = DriverData::Nationality::GBR;
    Driver("d2").Activate();
    for (const char* key : {"red", "stripes", "crown"}) Cosmetic(key).Activate(Driver("d2"), Kart("v2"));
    Profile().roundData[1] = RoundSaveData("2:2:15:83.25:27.5");
    RoundNumber(2)->avatarInfoPostRace.shown = true;
    GameData::boosters()[1]->quantity = 4;
    Profile().panel.steeringSensitivity = 0.85f;
    Profile().tutorialActive = false;
    GameData::RefreshItemsOnSale();
    const auto onSale = SaveKeys(GameData::kartsOnSale());
    GameSaver::HardSave();
    const std::string saved = FileOnDisk();
    // The fields after the key are the three upgrades, with one pip for the tires in the middle,
    // then the cosmetics joined by "~". For a driver they start with the race number and the
    // nationality.
    EXPECT_THAT(saved, HasSubstr("kart:vintage_class:v2:0:1:0:red~stripes,"));
    EXPECT_THAT(saved, HasSubstr("driver:d2:42:2:0:crown,"));

    Restart();

    // The kart, the driver and the pip cost 1,100 of the 5,000 coins together.
    EXPECT_EQ(Profile().coins(), 3900);
    EXPECT_EQ(Profile().driverRaceNumber, 42);
    EXPECT_EQ(Kart("v2").upgrades[KartData::TIRES].Pips(), 1);
    EXPECT_EQ(Profile().NumberOfStars(), 2);
    EXPECT_EQ(SaveKeys(GameData::kartsOnSale()), onSale);
    // Cloud saving is off on a new install and allowed once a game has been started from existing
    // data.
    EXPECT_TRUE(GameSaver::allowCloudSaving);
    GameSaver::HardSave();
    // Saving what was just loaded must give the same file, character for character, so loading
    // loses and reorders nothing.
    EXPECT_EQ(FileOnDisk(), saved);
}

TEST_F(PlayerProfile, ReachesTheDiskOnGoingToTheBackgroundAndOnQuitting) {
    Profile().SetCoins(111);
    // Nothing here calls a save; the two lifecycle events alone must write the file.
    Lifecycle::OnBackground.Raise(true);
    EXPECT_THAT(FileOnDisk(), HasSubstr("\"player_cash\": 111"));

    Profile().SetCoins(222);
    Lifecycle::OnQuit.Raise();
    EXPECT_THAT(FileOnDisk(), HasSubstr("\"player_cash\": 222"));
}

TEST_F(PlayerProfile, AStoreWithoutTheEssentialsGetsThemAndKeepsTheRest) {
    Restart([] {
        Preferences::Close();
        Preferences::SetInt("first run", 1);
        Preferences::SetInt("player_cash", 750);
        Preferences::SetString(OWNED_ITEMS, "driver:d1:0:3:2:");
        Preferences::SetString("player_selectedDriver", "driver:retired");
    });

    EXPECT_EQ(Profile().coins(), 750);
    EXPECT_EQ(Profile().currentRound(), RoundNumber(1));
    // The driver that was there keeps its values, and the kart that was missing is appended with
    // blank ones.
    EXPECT_EQ(Preferences::GetString(OWNED_ITEMS), "driver:d1:0:3:2:,kart:vintage_class:v1:0:0:0:");
    // The stored selection names a driver that doesn't exist, yet the profile must still end up
    // with one.
    EXPECT_TRUE(Profile().Kart() && Profile().Driver());
    EXPECT_FALSE(Profile().tutorialActive);
    EXPECT_EQ(Profile().panel.pedalPressurePercent(), 50);
    EXPECT_TRUE(AdsManager::interstitialAdsEnabled && GameServices::playerOptedOut());
}

// The game may be ended at any moment, so what has been paid for is on its way to the disk at once.
TEST_F(PlayerProfile, APipBoughtOrABoosterUsedOutlastsAnUnwarnedEnd) {
    Profile().SetCoins(500);
    ASSERT_TRUE(Kart("v1").upgrades[KartData::ENGINE].Buy());
    // No save is called between the purchase and the restart, so buying has to store both the pip
    // and the price, 100 coins.
    Restart();
    EXPECT_EQ(Kart("v1").upgrades[KartData::ENGINE].Pips(), 1);
    EXPECT_EQ(Profile().coins(), 400);

    Booster& oil = *GameData::boosters()[0];
    oil.quantity = 2;
    oil.Activate();
    // Stores the quantity of 2 that was set by hand, so that the 1 found after the restart can
    // only come from Use.
    GameSaver::SoftSave();
    ASSERT_TRUE(oil.Use());
    Restart();
    // Looks the booster up again, because `oil` refers to an object of the game that has ended.
    EXPECT_EQ(GameData::boosters()[0]->quantity, 1);
}

TEST_F(PlayerProfile, StoredValuesAreBroughtIntoRange) {
    Restart([] {
        for (const char* key : {"player_cash", "player_gems", "boosters_quantity0"}) Preferences::SetInt(key, -5);
        Preferences::SetInt("settings_controls", 9);
        Preferences::SetFloat("settings_steeringSensitivity", NAN);
        // Numbers out of range go to the nearest limit and text becomes 0: the upgrades -1, 99 and
        // x load as 0, 3 and 0. The entries without a usable key are dropped.
        Preferences::SetString(
            OWNED_ITEMS, "kart:vintage_class:v1:-1:99:x:,driver:d1:x:500:7,driver:d2:500:1:0,kart,driver,,other:1");
        // v3 has its discount cut from 400 to 100 and u2 is raised to 0 in both fields. v1 goes
        // because its time is no number, gone because no such kart exists, and the second v3
        // because it repeats the first.
        Preferences::SetString("daily_special_items_on_sale_karts", "v3:5:400,v1:abc:50,gone:5:5,u2:-9:-20,v3:1:1");
        Preferences::SetString("rounds", "2:9:0:0:0,junk");
    });
    // The lists compared below are read from the store, so the repaired values have to be written
    // back first.
    GameSaver::SoftSave();

    EXPECT_EQ(Profile().coins() + Profile().gems() + GameData::boosters()[0]->quantity, 0);
    EXPECT_EQ(Profile().panel.controlsState, ControlScheme::Touch);
    EXPECT_EQ(Profile().panel.steeringSensitivity, 1.0f);
    EXPECT_EQ(Preferences::GetString(OWNED_ITEMS), "kart:vintage_class:v1:0:3:0:,driver:d1:0:20:3:,driver:d2:99:1:0:");
    EXPECT_EQ(Preferences::GetString("daily_special_items_on_sale_karts"), "v3:5:100,u2:0:0");
    EXPECT_EQ(Profile().NumberOfStars(), 3);
    EXPECT_EQ(Profile().roundData.size(), 7u);
    // The unreadable entry still takes up a place as a blank round, so two rounds are counted and
    // five are added.
    EXPECT_TRUE(log.Contains("adding blank round... roundData.Count = 2 numRounds = 7"));

    // Each value that was replaced is named, with what it held and what is used now.
    for (
        const char* said : {
            R"("player_cash" held "-5", which could not be used as it stood; "0" is used)",
            R"("boosters_quantity0" held "-5")",
            R"("settings_controls" held "9", which could not be used as it stood; "3" is used)",
            R"("settings_steeringSensitivity" held "nan", which could not be used as it stood; "1" is used)",
            R"("player_purchasedItems_and_upgrades kart:vintage_class:v1 upgrade 1" held "-1")",
            R"("player_purchasedItems_and_upgrades driver:d1 race number" held "x")",
            R"("player_purchasedItems_and_upgrades driver:d2 race number" held "500")",
            R"("player_purchasedItems_and_upgrades" held "other:1", which could not be used as it stood; it is dropped.)",
            R"("daily_special_items_on_sale_karts" held "v3:5:400", which could not be used as it stood; "v3:5:100")",
            R"("daily_special_items_on_sale_karts" held "v1:abc:50", which could not be used as it stood; it is dropped)",
            R"("rounds" held "2:9:0:0:0", which could not be used as it stood; "2:3:0:0:0" is used)",
            R"("rounds" held "junk")",
        })
        EXPECT_TRUE(log.Contains(said)) << said;
}

TEST_F(PlayerProfile, AValueOfAnotherTypeOrBeyondItsRangeIsNamedWhenItIsReplaced) {
    Restart([] {
        Preferences::SetString("player_cash", "lots");
        Preferences::SetInt("settings_pedalPressurePercent", 400);
        Preferences::SetString("refresh_token", "do-not-show-me");
    });
    EXPECT_EQ(Profile().coins(), 0);
    // Asking for a number where text is stored returns the fallback, 3. This read has to come
    // before the log checks, as it causes the message about the hidden value.
    EXPECT_EQ(Preferences::GetInt("refresh_token", 3), 3);
    EXPECT_TRUE(log.Contains(R"("player_cash" held "lots", which could not be used as it stood; "0" is used)"));
    EXPECT_TRUE(log.Contains(R"("settings_pedalPressurePercent" held "400")"));
    EXPECT_TRUE(log.Contains(R"("refresh_token" held a hidden value)"));
    EXPECT_FALSE(log.Contains("do-not-show-me"));
    // Repairs are logged, but not as warnings.
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(PlayerProfile, ItemsOfAnotherVersionAreKeptAndAppliedToNothing) {
    // Mixes known items with unknown ones in a known class, an unknown class and another category.
    // The second v1 belongs to new_class; matched by its short key alone, its zeros would
    // overwrite the upgrades of the vintage v1.
    const std::string owned =
        "kart:vintage_class:v1:1:2:3:,kart:vintage_class:gone:0:0:0:blue,kart:new_class:v1:0:0:0:,"
        "driver:gone:7:2:1:crown,driver:d1:5:0:0:,cosmetic:gone";
    Restart([&] { Preferences::SetString(OWNED_ITEMS, owned); });
    GameSaver::SoftSave();

    EXPECT_EQ(Kart("v1").upgrades[KartData::CHASSIS].Pips(), 3);
    // The text comes back unchanged and in the same order, so items unknown here are not lost by
    // saving.
    EXPECT_EQ(Preferences::GetString(OWNED_ITEMS), owned);
}

TEST_F(PlayerProfile, BalancesDoubleWhereAllowedAndSaturate) {
    Profile().coinDoubler = true;
    Profile().AddCoins(50, true);
    Profile().AddCoins(50, false);
    // 50 is doubled to 100 and the other 50 is added as it is.
    EXPECT_EQ(Profile().coins(), 150);
    // Both the doubling and the sum would overflow an int, so the balance stops at INT_MAX. In the
    // other direction it stops at 0.
    Profile().AddCoins(INT_MAX, true);
    EXPECT_EQ(Profile().coins(), INT_MAX);
    Profile().AddCoins(INT_MIN, true);
    EXPECT_EQ(Profile().coins(), 0);
}

TEST_F(PlayerProfile, ReportsWhatHasBeenEarned) {
    using enum ProfileReports::Record::Kind;
    Profile().roundData[4] = RoundSaveData("2:3:0:0:0");
    Kart("u1").Grant();
    for (int wins = 1; wins <= 3; ++wins) Profile().SetHattrickCounter(Profile().hattrickCounter() + 1);
    // The third win in a row completes a hat-trick and puts the counter back to 0, so it never
    // rests at 3.
    EXPECT_EQ(Profile().hattrickCounter(), 0);
    // While the tutorial runs, the first record carries 1 and not the 4 passed in.
    EXPECT_EQ(ProfileReports::GameServiceRecords(Profile(), 4).front().value, 1) << "in the tutorial";

    Profile().tutorialActive = false;
    // Each record is a kind, a number and a value; completed ones leave the value at its default.
    // The order counts, as the two lists are compared element by element.
    const std::vector<ProfileReports::Record> expected = {
        {Leaderboard, 0, 4},          {AchievementProgress, 2, 0},  {AchievementProgress, 3, 0},
        {AchievementProgress, 4, 3},  {AchievementProgress, 5, 3},  {AchievementProgress, 6, 3},
        {AchievementCompleted, 9},    {AchievementProgress, 10, 0}, {AchievementProgress, 11, 0},
        {AchievementProgress, 12, 1}, {AchievementCompleted, 13}};
    EXPECT_EQ(ProfileReports::GameServiceRecords(Profile(), 4), expected);
}

TEST_F(PlayerProfile, OpponentsRebuildThePlayerFromTheRoomProperties) {
    Kart("v1").ApplyCosmetic(Cosmetic("blue"));
    Profile().driverRaceNumber = 77;
    const PlayerInfo seen(Profile().GetHashTable(), /*isLocal=*/false, 3);
    // Repainting the local kart after the table was made must not reach the opponent's view, which
    // still shows blue.
    Kart("v1").ApplyCosmetic(Cosmetic("red"));

    EXPECT_EQ(seen.RemoteKart()->SelectedChassisColor()->name, "Blue");
    EXPECT_EQ(seen.RemoteDriver()->raceNumber, 77);

    PlayerInfo odd = seen;
    // An unknown kart is replaced by one of its class, u1, while an unknown driver becomes null.
    // "RN" holds text where a number is expected, so the 77 copied from `seen` stays; "PN" holds a
    // number, which leaves the name empty.
    odd.SetFromHashTable({{"SC", "kart:super_class:gone"}, {"SD", "driver:gone"}, {"RN", "5"}, {"PN", 5}});
    EXPECT_EQ(odd.Kart()->saveKey, "u1");
    EXPECT_EQ(odd.RemoteDriver(), nullptr);
    EXPECT_EQ(odd.driverRaceNumber, 77);
    EXPECT_EQ(odd.name, "");
}

TEST(PlayerInfo, IdentitiesAreComparedFieldByField) {
    const PlayerInfo racer({{"PN", "ab"}, {"SC", "c"}}, true, 1);
    // Whether the player is local, and the number passed last, take no part in the comparison.
    EXPECT_EQ(racer, PlayerInfo({{"PN", "ab"}, {"SC", "c"}}, false, 2));
    // Both pairs join to "abc", so comparing the joined text would wrongly call these two racers
    // the same.
    EXPECT_NE(racer, PlayerInfo({{"PN", "a"}, {"SC", "bc"}}, true, 1));
}
