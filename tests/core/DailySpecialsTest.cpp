/*
 * Checks the timed discounts on karts and cosmetics against a freshly installed game per test. A
 * refresh draws the sales, and the tests then move the clock, buy an item or load a saved list to
 * see which discounts survive. Prices and remaining times are read from the items themselves, so a
 * change to the list must also reach them.
 */
#include "core/GameFixture.h"

using testing::ElementsAre;
using testing::SizeIs;
using DailySpecials = GameFixture;

TEST_F(DailySpecials, TheKartThatSuitsThePlayerLeadsAndSalesRunToTheirLastTick) {
    GameData::RefreshItemsOnSale();
    ASSERT_THAT(SaveKeys(GameData::kartsOnSale()), ElementsAre("v3", testing::AnyOf("s2", "u2", "u3")));
    EXPECT_EQ(Kart("v3").GetCost(), 200) << "1,000 at the catalogue's one discount, 80%";
    EXPECT_EQ(Kart("v3").GetOnSaleTimeRemaining(), 60 * MINUTE);

    Kart("v3").mode = ShopItem::Mode::Normal;
    // The expiry tick still belongs to the sale, so a refresh at exactly this time keeps the 80%.
    // One tick later a refresh ends it.
    Time::Loop::SetUtcNow(Kart("v3").onSaleExpireTime);
    GameData::RefreshItemsOnSale();
    EXPECT_EQ(Kart("v3").percentOff, 80);

    Time::Loop::SetUtcNow(Kart("v3").onSaleExpireTime + 1);
    EXPECT_EQ(Kart("v3").GetCost(), 200) << "an expired sale holds until the shop refreshes";
    GameData::RefreshItemsOnSale();
    // The ended discount is cleared from the kart, and the list is filled up to two again.
    EXPECT_EQ(Kart("v3").percentOff, 0);
    EXPECT_THAT(GameData::kartsOnSale(), SizeIs(2));
}

TEST_F(DailySpecials, SalesStillRotateAfterTheClockIsSetBack) {
    for (const std::int64_t minutes : {2 * 60, 24 * 60, 365 * 24 * 60}) {
        GameData::RefreshItemsOnSale();
        // The steps add up, as each pass starts from the clock the last one left: 2 hours back,
        // then 24 more, then another 365 days.
        Time::Loop::SetUtcNow(Time::utcNowTicks() - minutes * MINUTE);
        GameData::RefreshItemsOnSale();
        // No sale runs longer than 61 minutes; one with more to go was drawn by a clock that was ahead.
        for (const auto& kart : GameData::kartsOnSale())
            EXPECT_LE(kart->GetOnSaleTimeRemaining(), 61 * MINUTE)
                << kart->saveKey << " set back " << minutes << " min";
    }
}

TEST_F(DailySpecials, AKartSuitsThePlayerFromTheRoundThatItRequires) {
    // Index 2 is the third round. It must be unlocked before the refresh, since the draw reads the
    // career; s2 then leads where v3 does in a new career.
    Profile().roundData[2].state = Round::State::unlocked;
    GameData::RefreshItemsOnSale();
    ASSERT_THAT(GameData::kartsOnSale(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(GameData::kartsOnSale().front()->saveKey, "s2");
}

TEST_F(DailySpecials, WhatIsBoughtLeavesTheSaleForGood) {
    GameData::RefreshItemsOnSale();
    ASSERT_THAT(SaveKeys(GameData::cosmetics()[0].GetAllItemsOnSale()), ElementsAre("fancy"));
    ASSERT_TRUE(Cosmetic("fancy").Buy());

    GameData::RefreshItemsOnSale();
    EXPECT_THAT(GameData::cosmetics()[0].GetAllItemsOnSale(), SizeIs(0));
    EXPECT_TRUE(log.Contains("aborted because there are no items available"));
}

TEST_F(DailySpecials, RelevantItemsNeverOverfillTheList) {
    const Shop::ItemsOnSaleController::Items karts(GameData::karts().begin(), GameData::karts().end());
    // The limit for relevant items, 4, is deliberately above that of the whole list, 2; the
    // smaller one must win.
    Shop::ItemsOnSaleController controller({.maxItems = 2, .maxRelevantItems = 4}, karts);
    controller.Refresh(karts);
    EXPECT_THAT(controller.GetAll(), SizeIs(2));
}

TEST_F(DailySpecials, ItemsDisplacedByASavedListLoseTheirDiscount) {
    GameData::RefreshItemsOnSale();
    // A copy of the list, so it still names both karts after the load below replaces the sale.
    const auto drawn = GameData::kartsOnSale();

    // An empty saved list counts as nothing saved and leaves the drawn sale in place.
    GameData::LoadOnSaleKartsFromSave({});
    EXPECT_EQ(GameData::kartsOnSale(), drawn);

    GameData::LoadOnSaleKartsFromSave({drawn[1]});
    EXPECT_EQ(drawn[0]->percentOff, 0);
    EXPECT_EQ(drawn[1]->percentOff, 80);
}
