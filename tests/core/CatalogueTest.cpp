/*
 * Checks shop items, upgrades and boosters against a small catalogue whose prices and save keys
 * the tests know by heart. The plain tests build a single record and ask for its price or pips,
 * while the fixture's tests go through the player's profile: they set a balance, buy or activate,
 * and then read both the profile and the item. The steps within a test build on each other, since
 * coins, ownership and pips carry over from one to the next.
 */
#include "core/GameFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Catalogue = GameFixture;

TEST(ShopItem, SalePriceRoundsHalvesToEven) {
    struct Case {
        int cost, percentOff, price;
    };
    // 25 at half price is 12.5 and becomes 12, while 15 is 7.5 and becomes 8: a half goes to the
    // even neighbour. Rounding halves up would give 13 for the first.
    for (auto [cost, percentOff, price] : {Case{25, 50, 12}, {15, 50, 8}, {1000, 80, 200}, {70, 0, 70}, {70, 100, 0}}) {
        KartData item;
        item.cost = cost;
        item.percentOff = percentOff;
        EXPECT_EQ(item.GetCost(), price) << cost << " at " << percentOff << "%";
    }
}

// From a start of 0, the middle one of three prices lies halfway: 250 between 100 and 400. Halves
// go to the even number again, so 12.5 becomes 12 and 13.5 becomes 14. A start above 0 moves the
// climb: from 1 of 4, the first two pips both cost 100 and the third 300.
TEST(Upgrade, PricesClimbFromTheFirstPipToTheLast) {
    struct Case {
        int startPips, maxPips, startCost, maxCost;
        std::vector<int> prices;  ///< by pips bought, ending with the maxed upgrade's
    };
    const Case cases[] = {
        {0, 3, 100, 400, {100, 250, 400, 400}}, {1, 4, 100, 300, {100, 100, 300, 300}}, {2, 3, 100, 300, {300, 300}},
        {0, 3, 0, 25, {0, 12, 25, 25}},         {0, 3, 0, 27, {0, 14, 27, 27}},
    };
    for (const Case& test : cases) {
        Upgrade upgrade;
        upgrade.startPips = test.startPips;
        upgrade.maxPips = test.maxPips;
        upgrade.startCost = test.startCost;
        upgrade.maxCost = test.maxCost;
        for (const int price : test.prices) {
            EXPECT_EQ(upgrade.Cost(), price) << "case " << &test - cases << ", pip " << upgrade.cachedPipPurchases;
            // Raises the count directly, without paying. After the last pip the upgrade still
            // names a price, the maximum one.
            ++upgrade.cachedPipPurchases;
        }
    }
}

TEST(Upgrade, AStoredCountStopsAtTheLastPip) {
    struct Case {
        int startPips, maxPips;
        const char* stored;
        int pips;
    };
    // The stored text counts the pips bought on top of the first ones: 3 stored on a start of 5
    // gives 8. Too many stop at the maximum, and a negative number or a text that is no number
    // counts as none bought.
    for (const auto& [startPips, maxPips, stored, pips] :
         {Case{0, 3, "9", 3}, {1, 4, "9", 4}, {5, 8, "3", 8}, {2, 5, "-1", 2}, {1, 4, "x", 1}}) {
        Upgrade upgrade;
        upgrade.startPips = startPips;
        upgrade.maxPips = maxPips;
        upgrade.SetSaveKey(stored);
        EXPECT_EQ(upgrade.Pips(), pips) << stored << " stored on " << startPips << " of " << maxPips;
    }
}

TEST_F(Catalogue, LoadingGivesRecordsTheirKeysAndListsTheBots) {
    EXPECT_EQ(Kart("s2").Key(), "kart:sprint_class:s2");
    EXPECT_EQ(Driver("d2").Key(), "driver:d2");
    EXPECT_EQ(Cosmetic("red").Key(), "cosmetic:f82625fd-e8a9-4a7a-8627-3ef30d92c886:red");
    // A cosmetic that was not loaded as part of a category has no category to name, so that part
    // of the key is left out.
    CosmeticData stray;
    stray.saveKey = "stray";
    EXPECT_EQ(stray.Key(), "cosmetic:stray");
    EXPECT_THAT(SaveKeys(DriversData::allAIDrivers), ElementsAre("bot"));
}

TEST_F(Catalogue, BuyingChargesTheSalePriceAndBringsTheDefaultCosmetics) {
    KartData& kart = Kart("v2");
    kart.PutOnSale(60, 60);
    kart.percentOff = 80;
    // Owned before the kart is bought, and the purchase must still go through without a warning.
    Cosmetic("stripes").Grant();

    // The sale price is 200. One coin short, the purchase is refused and must leave both the coins
    // and the kart as they were.
    Profile().SetCoins(199);
    EXPECT_FALSE(kart.Buy());
    EXPECT_EQ(Profile().coins(), 199);
    EXPECT_FALSE(kart.Purchased());

    Profile().SetCoins(200);
    EXPECT_TRUE(kart.Buy());
    EXPECT_EQ(Profile().coins(), 0);
    EXPECT_TRUE(kart.Purchased() && Cosmetic("blue").Purchased());
    // Buying the kart also ends its sale, which had time left.
    EXPECT_EQ(kart.GetOnSaleTimeRemaining(), 0);
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(Catalogue, AGemPriceIsPaidInGemsAndHeadwearIsNotIncluded) {
    Profile().SetCoins(1000);
    EXPECT_FALSE(Driver("d2").Buy());

    // The driver costs 5 gems, which leaves 2 of 7. The 1000 coins neither helped before nor are
    // touched now.
    Profile().SetGems(7);
    EXPECT_TRUE(Driver("d2").Buy());
    EXPECT_EQ(Profile().gems(), 2);
    EXPECT_EQ(Profile().coins(), 1000);
    EXPECT_TRUE(Cosmetic("fancy").Purchased() && Cosmetic("overalls").Purchased());
    EXPECT_FALSE(Cosmetic("crown").Purchased());
}

TEST_F(Catalogue, PipsAreBoughtUntilTheCoinsOrThePipsRunOut) {
    Upgrade& fitness = Driver("d1").upgrades.front();
    // The first two pips cost 100 and 250, which leaves 399 of the 400 that the third would cost. Two pips pick the
    // third of the settings, and are eight points of fitness, each worth 0.8 of starting boost.
    Profile().SetCoins(749);
    while (fitness.Buy()) {
    }
    EXPECT_EQ(Profile().coins(), 399);
    EXPECT_EQ(fitness.Setting(), 12.0f);
    EXPECT_FLOAT_EQ(Driver("d1").StartingBoost(), 6.4f);

    Profile().SetCoins(1000);
    // The third pip takes 400 of the 1000 coins. The loop then ends because no pip is left,
    // although 600 coins remain, so Buy must refuse a maxed upgrade or this would go on charging.
    while (fitness.Buy()) {
    }
    EXPECT_EQ(Profile().coins(), 600);
    EXPECT_TRUE(fitness.Maxed());
}

TEST_F(Catalogue, AKartWearsOneCosmeticOfEachTypeAndItsCloneIsItsOwn) {
    KartData& kart = Kart("v1");
    EXPECT_EQ(kart.SelectedChassisColor()->name, "Red");
    EXPECT_EQ(kart.SelectedKartDecals(), nullptr);

    // Blue takes the place of red, as both are chassis colours, and joins the list after the
    // stripes. The crown is headwear, so it goes to the driver and does not appear among the
    // kart's cosmetics.
    for (const char* key : {"red", "stripes", "blue", "crown"}) Cosmetic(key).Activate(Driver("d1"), kart);
    EXPECT_EQ(kart.GetSerialisedAppliedCosmetics(), "stripes~blue");
    EXPECT_EQ(Driver("d1").SelectedHeadwear()->name, "Crown");

    const auto clone = kart.Clone();
    // Spaces and capitals around a known key do not matter, and an unknown key is dropped.
    // Clearing first removes the stripes and the blue that came with the clone.
    clone->ApplySerialisedCosmetics(" RED ~nonsense", /*clearExisting=*/true);
    clone->upgrades[KartData::ENGINE].cachedPipPurchases = 2;
    EXPECT_EQ(clone->GetSerialisedAppliedCosmetics(), "red");
    EXPECT_EQ(kart.GetSerialisedAppliedCosmetics(), "stripes~blue");
    EXPECT_EQ(kart.upgrades[KartData::ENGINE].Pips(), 0);
}

TEST_F(Catalogue, ProgressAndTheTutorialDecideWhatIsShownAndLegal) {
    const KartData& special = Kart("s2");
    EXPECT_FALSE(special.IsBlackout());
    EXPECT_TRUE(special.IsLegalForRound(*RoundNumber(1)));

    // While the tutorial runs, the kart is neither blacked out nor barred from round 1. Once it is
    // over, the kart's own round counts, and round 3 allows it.
    Profile().tutorialActive = false;
    EXPECT_TRUE(special.IsBlackout());
    EXPECT_FALSE(special.Available());
    EXPECT_FALSE(special.IsLegalForRound(*RoundNumber(1)));
    EXPECT_TRUE(special.IsLegalForRound(*RoundNumber(3)));
    EXPECT_TRUE(Kart("u2").IsRelevantToRound(RoundNumber(5).get()));

    // The records are counted from 0, so this unlocks round 3.
    Profile().roundData[2].state = Round::State::unlocked;
    special.Grant();
    EXPECT_TRUE(special.Available());
    EXPECT_FALSE(special.IsBlackout());
}

TEST_F(Catalogue, ABoosterWorksWhileItIsSwitchedOnAndInStock) {
    Booster& oil = *GameData::boosters()[0];
    // With none in stock, switching it on has no effect.
    oil.Activate();
    EXPECT_FALSE(oil.isActive());

    Profile().SetCoins(100);
    EXPECT_TRUE(oil.Buy());
    EXPECT_FALSE(oil.Buy());
    // Stock alone is not enough: the booster is still switched off, so the first Use fails and
    // must not take the one in stock, which is needed below.
    oil.quantity = 1;
    EXPECT_FALSE(oil.Use());
    oil.Toggle();
    // Activating what is already on must not enter it in the profile a second time.
    oil.Activate();
    EXPECT_EQ(Profile().boosters.size(), 1u);
    EXPECT_TRUE(oil.Use());
    EXPECT_FALSE(oil.Use());

    // Once used, the booster stays active even when it is switched off, until the profile resets
    // its boosts.
    oil.Deactivate();
    EXPECT_TRUE(oil.isActive());
    Profile().ResetBoosts();
    EXPECT_FALSE(oil.isActive());

    Booster& skip = *GameData::boosters()[2];
    skip.quantity = 1;
    skip.Activate();
    // This booster counts as active without being entered in the profile's list.
    EXPECT_TRUE(skip.isActive());
    EXPECT_THAT(Profile().boosters, IsEmpty());
}
