// What the game silently relies on in its own catalogue, rounds and tables.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/catalogue/GameData.h"
#include "core/rounds/RoundDatabase.h"
#include "core/settings/GameServicesDatabase.h"
#include "core/settings/GameSettings.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "platform/device/System.h"
#include "services/game_services/GameServices.h"
#include "support/TestEngine.h"

using enum CosmeticData::CosmeticType;

namespace {

// Loads the game's own data, not a small sample made for tests, so a failure here points at an
// asset as often as at code.
class Content : public testing::Test {
protected:
    void SetUp() override {
        GameData::Init();
        RoundDatabase::Init();
    }

    // Works for any list of pointers to items with a save key.
    template <class Items>
    static void ExpectUsableSaveKeys(const Items& items) {
        std::set<std::string> seen;
        for (const auto& item : items) {
            // The pattern must match the whole key, so an empty one fails as well. Saved texts put
            // several keys in a row, as in "stripes~blue", and a separator inside a key would
            // split it in two.
            EXPECT_THAT(item->saveKey, testing::MatchesRegex("[^:,~ ]+"));
            // Compared in lower case, because keys are found whatever their capitals: "Red" and
            // "red" would be the same item to a saved game.
            EXPECT_TRUE(seen.insert(Text::ToLower(item->saveKey)).second) << item->saveKey << " is used twice";
        }
    }

    static void ExpectCosmetic(CosmeticData::CosmeticType type, const std::string& name) {
        EXPECT_TRUE(GameData::FindCosmetic(type, name)) << '"' << name << "\" is no " << EnumName(type);
    }

    TestEngine engine;
};

}  // namespace

TEST_F(Content, SaveKeysAreUniqueAndFreeOfSeparators) {
    ExpectUsableSaveKeys(GameData::karts());
    ExpectUsableSaveKeys(GameData::drivers());
    ExpectUsableSaveKeys(GameData::GetAllCosmetics());
}

TEST_F(Content, EveryCosmeticThatIsNamedExists) {
    for (const auto& kart : GameData::karts()) {
        ExpectCosmetic(ChassisColor, kart->chassisColorName);
        // A kart may go without decals, but a name that is given must exist. Bots have no such
        // exception below.
        if (!kart->kartDecalsName.empty()) ExpectCosmetic(KartDecals, kart->kartDecalsName);
    }
    for (const auto& driver : GameData::drivers()) {
        ExpectCosmetic(Helmet, driver->helmetName);
        ExpectCosmetic(RacingSuit, driver->racingSuitName);
        ExpectCosmetic(Headwear, driver->headwearName);
    }
    for (const auto& bot : DriversData::allAIDrivers) {
        ExpectCosmetic(ChassisColor, bot->aiChassisColorName);
        ExpectCosmetic(KartDecals, bot->aiKartDecalsName);
    }
    // These two are looked up by save key, so renaming them does no harm but giving them new keys
    // does.
    EXPECT_TRUE(FindBySaveKey(GameData::CosmeticsOf(Helmet), "359f1a31-2b7e-4bf1-b15c-6e7c160d21f3"));
    EXPECT_TRUE(FindBySaveKey(GameData::CosmeticsOf(RacingSuit), "dd5b19a2-5d92-46dd-97ad-17d9d3d7c818"));
}

TEST_F(Content, KartsHaveThreeTunedUpgradesAndComeWeakestFirst) {
    const KartData* before = nullptr;
    for (const auto& kart : GameData::karts()) {
        SCOPED_TRACE(kart->name);
        std::vector<std::string> names;
        for (const Upgrade& upgrade : kart->upgrades) {
            names.push_back(upgrade.name);
            // One setting for the pips at the start and one for each that can be bought: from 0 to
            // 3 that makes four.
            EXPECT_EQ(static_cast<int>(upgrade.perPipOffsets.size()), upgrade.maxPips - upgrade.startPips + 1);
            for (const auto& pip : upgrade.perPipOffsets) EXPECT_GT(pip.setting, 0.0f);
        }
        // The order counts too, since upgrades are reached by position, as with KartData::ENGINE.
        EXPECT_THAT(names, testing::ElementsAre("Engine", "Tires", "Chassis"));
        // Only neighbours of the same generation and class are compared. The first kart of such a
        // run has nothing before it to beat.
        if (before && before->generation == kart->generation && before->kartClass == kart->kartClass) {
            EXPECT_LT(before->upgrades[KartData::ENGINE].Setting(), kart->upgrades[KartData::ENGINE].Setting());
        }
        before = kart.get();
    }
}

// Positions in these lists have a meaning, so inserting or moving an entry can break the game
// although each entry is valid by itself. Where at() is used, a list that is too short throws and
// fails the test.
TEST_F(Content, WhatIsAddressedByPositionIsInItsPlace) {
    EXPECT_GE(GameData::KartsOf(KartData::KartGenType::Sprint).size(), 6u) << "the tutorial lends the sixth";
    EXPECT_EQ(GameData::drivers().front()->driverType, DriverData::DriverType::Player);
    EXPECT_GE(DriversData::allAIDrivers.size(), 11u);
    EXPECT_EQ(GameData::boosters().at(2)->type, Booster::Type::skipRound);
    EXPECT_EQ(GameData::boosters().at(2)->currency, CurrencyType::coins);
    EXPECT_EQ(GameServices::Database().leaderboards.size(), 2u);
    EXPECT_EQ(GameServices::Database().achievements.size(), 14u);
    EXPECT_NE(GameSettings::Instance()->admob.interstitialAdUnitIds.at(0).id(), "");
}

TEST_F(Content, EveryListHasDailySpecialsThatThePlayerCanUse) {
    const auto isSpecial = [](const auto& item) { return item->mode == ShopItem::Mode::DailySpecial; };
    EXPECT_TRUE(std::ranges::any_of(GameData::karts(), isSpecial));
    EXPECT_TRUE(std::ranges::any_of(GameData::drivers(), isSpecial));
    // The shop lists only the player's kind of driver, so any other special would be on sale out of sight.
    for (const auto& driver : GameData::drivers()) {
        EXPECT_TRUE(!isSpecial(driver) || driver->driverType == DriverData::DriverType::Player) << driver->name;
    }
    // Reads the longest sale straight from the asset's JSON, following the path key by key. Each
    // key on the path must exist.
    const auto longestSale = [](const char* asset, std::initializer_list<const char*> path) {
        DataNode node = Assets::Locate(asset, Assets::Detail::JSON)->ReadJson();
        for (const char* key : path) node = *node.Find(key);
        return node.Find("timerMaxMinutes")->As<int>();
    };
    // In minutes, 1440. A sale of exactly one day is still allowed.
    constexpr int DAY = 24 * 60;
    EXPECT_LE(longestSale("GameData", {"kartsData", "onSaleSettings"}), DAY) << "the countdown shows no days";
    EXPECT_LE(longestSale("Catalogue/Drivers", {"onSaleSettings"}), DAY);
    for (const auto& category : GameData::cosmetics()) {
        EXPECT_TRUE(std::ranges::any_of(category.items, isSpecial));
        EXPECT_LE(category.onSaleSettings.timerMaxMinutes, DAY);
    }
}

TEST_F(Content, RoundGroupsFollowTheClassesAndKeepEachGenerationTogether) {
    const RoundDatabase& database = *RoundDatabase::Instance();
    ASSERT_EQ(database.roundGroups.size(), 8u);
    for (int index = 0; const auto& group : database.roundGroups) {
        // A group's place in the list equals the number of its class, so the first group must have
        // the class with the value 0.
        EXPECT_EQ(static_cast<int>(group.kartClass), index++);
        EXPECT_EQ(group.showOnMap, group.kartClass < KartClassType::Tutorial);
        ASSERT_FALSE(group.rounds.empty());

        // Notes a generation each time it changes. Rounds of A, A, B give the runs A, B, while A,
        // B, A gives three runs with only two distinct generations and fails. Groups that are not
        // on the map may mix them.
        std::vector<KartData::KartGenType> runs;
        for (const auto& round : group.rounds) {
            EXPECT_TRUE(round->track && round->environment) << round->name;
            if (runs.empty() || runs.back() != round->generation) runs.push_back(round->generation);
        }
        EXPECT_TRUE(!group.showOnMap || std::set(runs.begin(), runs.end()).size() == runs.size());
    }
    // Any other mode would write its stars into the first round's record.
    EXPECT_EQ(database.RoundsOf(KartClassType::Tutorial).front()->mode, Round::Mode::PracticeLaps);
}

TEST_F(Content, EveryRoundOnTheMapIsNumberedByItsPlaceAndCanBePassed) {
    const auto& rounds = RoundDatabase::Instance()->AllRounds;
    for (int number = 1; const auto& round : rounds) {
        SCOPED_TRACE(round->name);
        EXPECT_EQ(round->overallRoundNumber, number++);
        EXPECT_NE(round->mode, Round::Mode::PracticeLaps);
        // The best kart allowed must come from the round's own generation and class, or the round
        // could not be raced as planned.
        EXPECT_EQ(round->GetBestLegalKart()->generation, round->generation);
        EXPECT_EQ(round->GetBestLegalKart()->kartClass, KartClassRacedIn(round->kartClass));
    }

    const DataNode startup = Assets::Locate("Scenes/Startup", Assets::Detail::JSON)->ReadJson();
    // The manager is expected on the first object of the startup scene. Its limit is stored apart
    // from the rounds, so adding a round means raising it too: a lower number would stop the
    // career early.
    const DataNode manager = *startup.Find("objects")->Elements().front().Find("components")->Find("GameManager");
    EXPECT_EQ(manager.Find("maxRoundPlayable")->As<int>(), static_cast<int>(rounds.size()));
}

// The keys that sign the game's packages belong to whoever builds them; the game ships every asset to its players.
TEST_F(Content, NoAssetHoldsAPassword) {
    size_t assets = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(System::ContentFolder())) {
        if (file.path().extension() != ".json") continue;
        std::ostringstream text;
        text << std::ifstream(file.path()).rdbuf();
        // Searches the whole text in lower case, so the word is found in names and values alike
        // and however it is capitalised.
        EXPECT_EQ(Text::ToLower(text.str()).find("password"), std::string::npos) << file.path();
        ++assets;
    }
    // An empty or wrong folder would hold no password either, so the test also asks for a
    // plausible number of assets.
    EXPECT_GT(assets, 100u);
}
