/*
 * Drives the shop with the real catalogue and checks listing, prices, purchases, upgrades,
 * cosmetics and the turntable. The fixture first clears all sales, so a test decides alone what is
 * on offer, mostly with the first two karts. Tests change catalogue items or coins directly, act
 * through the buttons and then read the profile, the panel's mode or the previewed kart. Since the
 * catalogue is shared with the running shop, a change to an item shows when the shop next lists or
 * refreshes it.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "core/catalogue/GameData.h"
#include "core/save/GPGSSavedGamesAdaptor.h"
#include "core/save/snapshot/Snapshot.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"
#include "karts/animation/VehicleAnimator.h"
#include "menus/UIModeMenu.h"
#include "menus/shop/ShopMenu.h"
#include "menus/shop/panels/UIShopSelectionPanel.h"
#include "menus/shop/stage/ShopPreview.h"
#include "support/MenuGame.h"
#include "support/TestEngine.h"

namespace {

using MenuType = ShopManager::MenuType;
using Mode = UIShopSelectionPanel::Mode;

constexpr std::int64_t HOUR = 3600 * Time::TICKS_PER_SECOND;

/// The shop of the real catalogue, in which nothing is on sale until a test puts it there.
class ShopTest : public MenuGame {
protected:
    ShopTest() {
        // Every item leaves the daily rotation before the refresh at the end, which would
        // otherwise still find specials to offer.
        for (const auto& kart : GameData::karts()) TakeOutOfRotation(*kart);
        for (const auto& driver : GameData::drivers()) TakeOutOfRotation(*driver);
        for (const auto& cosmetic : GameData::GetAllCosmetics()) TakeOutOfRotation(*cosmetic);
        GameData::RefreshItemsOnSale();
    }

    static void TakeOutOfRotation(ShopItem& item) {
        if (item.mode == ShopItem::Mode::DailySpecial) item.mode = ShopItem::Mode::Normal;
        item.ForceExpireOnSale();
    }

    static void PutOnSale(const std::shared_ptr<KartData>& kart, int percentOff) {
        // Discount and expiry are set before the kart is handed over as a saved sale. An hour is
        // long enough for a test to finish before the sale runs out.
        kart->percentOff = percentOff;
        kart->onSaleExpireTime = Time::utcNowTicks() + HOUR;
        GameData::LoadOnSaleKartsFromSave({kart});
    }

    void Tap(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) game.Tap(button);
    }

    static ShopMenu& shop() { return *ui().shopMenu; }
    static Mode mode() { return shop().selectionPanel->mode(); }
    // Gives 0 when the turntable holds no kart or the kart has no engine part, so a missing
    // preview cannot pass for a grown one.
    static float TurntableEngineSize() {
        const auto kart =
            ShopPreview::Instance()->kartContainer->gameObject().GetComponentInChildren<VehicleAnimator>();
        return kart && kart->engine ? kart->engine->transform().localScale().x : 0.0f;
    }
    static float TurntableYaw() {
        // Euler angles may be read as 0 to 360. The difference from 0 is signed, so 340 comes back
        // as -20 and the direction of a spin can be tested.
        return Math::DeltaAngle(0, ShopPreview::Instance()->kartContainer->localEulerAngles().y);
    }

    std::shared_ptr<KartData> firstKart = GameData::karts().at(0);
    std::shared_ptr<KartData> secondKart = GameData::karts().at(1);
};

TEST_F(ShopTest, ListsSpecialsFirstAndSilhouettesLast) {
    // Entry 0 is left alone, as it is the driver in use.
    const auto drivers = ShopManager::GetAvailableDrivers();
    const auto &silhouette = drivers.at(1), &special = drivers.at(2), &withdrawn = drivers.at(3);
    // Both get the same blackout behaviour. Only the one with an expiry time, set below, is on
    // sale, so only that one loses its silhouette.
    for (const auto& driver : {silhouette, special}) {
        driver->mode = ShopItem::Mode::DailySpecial;
        driver->dailySpecialBehaviour = ShopItem::DailySpecialBehaviour::BlackoutWhenNotOnSale;
    }
    withdrawn->mode = ShopItem::Mode::Unavailable;
    special->onSaleExpireTime = Time::utcNowTicks() + HOUR;
    GameData::LoadOnSaleDriversFromSave({special});

    const auto listed = ShopManager::GetAvailableDrivers();
    // The withdrawn driver is the one missing.
    EXPECT_EQ(listed.size(), drivers.size() - 1);
    EXPECT_EQ(listed.front(), special);
    EXPECT_EQ(listed.back(), silhouette);

    Tap({"OnShopBtn", "OnDriversBtn"});
    EXPECT_EQ(mode(), Mode::Active);
    // The shop opens on the driver in use, second in the list. One step back reaches the special
    // in front, and another wraps to the silhouette at the end.
    Tap({"OnPrevItemBtn"});
    EXPECT_EQ(mode(), Mode::Available) << "a silhouette that is on sale can be bought";
    Tap({"OnPrevItemBtn"});
    EXPECT_EQ(mode(), Mode::Blackout);
    EXPECT_TRUE(Shows("DAILY SPECIAL"));
    EXPECT_FALSE(PlayedGame::FindButton("OnChooseItemBtn"));
}

TEST_F(ShopTest, ShowsTheSalePriceWithItsBadge) {
    struct Case {
        int percentOff;
        std::string price, badge;
    };
    secondKart->cost = 2000;
    Tap({"OnShopBtn"});
    for (const auto& [percentOff, price, badge] :
         {Case{5, "1,900", "HOT DEAL"}, {10, "1,800", "10% OFF"}, {25, "1,500", "25% OFF"}, {100, "FREE", "FREE"}}) {
        // Taken from 2,000: 5% off leaves 1,900 and 25% leaves 1,500. The smallest discount is
        // announced as a hot deal and a full one as free, so neither shows a percentage.
        PutOnSale(secondKart, percentOff);
        Tap({"OnKartsBtn", "OnOnSaleBtn"});
        EXPECT_THAT(PlayedGame::VisibleTexts(), testing::IsSupersetOf({price, badge})) << percentOff;
        EXPECT_EQ(Shows("% OFF"), percentOff == 10 || percentOff == 25);
        EXPECT_EQ(Shows("HOT DEAL"), percentOff == 5);
        // The text stops before the last digit, so any time from 59:50 to 59:59 matches.
        EXPECT_TRUE(Shows("ENDS IN 00:59:5"));
    }
}

TEST_F(ShopTest, BuyingTheLastKartOnSaleNeedsItsPriceAndThenLeavesTheTabForTheKarts) {
    secondKart->cost = 1000;
    PutOnSale(secondKart, 25);
    // 25% off 1,000 makes 750, so this is one coin short.
    profile().SetCoins(749);
    Tap({"OnShopBtn"});
    // A kart on sale is listed under the sale tab and not among the regular karts.
    EXPECT_THAT(shop().GetAvailableKarts(), testing::Not(testing::Contains(secondKart)));
    Tap({"OnOnSaleBtn", "OnChooseItemBtn"});
    EXPECT_EQ(profile().Kart(), firstKart);

    profile().SetCoins(750);
    Tap({"OnChooseItemBtn"});
    EXPECT_EQ(profile().coins(), 0);
    EXPECT_EQ(mode(), Mode::Active);

    // The purchase emptied the sale tab. On reopening, the shop must fall back to the karts tab
    // with the new kart on display and offer no sale button.
    Tap({"OnBackBtn", "OnShopBtn"});
    EXPECT_EQ(shop().state, MenuType::Karts);
    EXPECT_EQ(shop().DisplayedKart(), secondKart);
    EXPECT_FALSE(PlayedGame::FindButton("OnOnSaleBtn"));
}

TEST_F(ShopTest, AKartOfALaterRoundCannotBeChosenEvenWhenOwned) {
    secondKart->roundRequired = 12;
    // Owning the kart does not lift the round requirement, so the choice below has to fail.
    secondKart->Grant();
    Tap({"OnShopBtn", "OnNextItemBtn", "OnChooseItemBtn"});
    EXPECT_THAT(PlayedGame::VisibleTexts(), testing::IsSupersetOf({"AVAILABLE AT", "ROUND 12"}));
    EXPECT_EQ(profile().Kart(), firstKart);
}

TEST_F(ShopTest, BrowsingOnwardShowsEveryItemOnceBeforeComingRound) {
    Tap({"OnShopBtn", "OnDriversBtn"});
    const int total = shop().totalItems();
    ASSERT_GT(total, 2);
    const auto first = shop().DisplayedItem();
    std::set<std::shared_ptr<ShopItem>> seen;
    for (int i = 0; i < total; ++i) {
        // The set compares pointers, so an item shown twice would leave it smaller than the total.
        seen.insert(shop().DisplayedItem());
        Tap({"OnNextItemBtn"});
    }
    EXPECT_EQ(static_cast<int>(seen.size()), total);
    EXPECT_EQ(shop().DisplayedItem(), first);
}

TEST_F(ShopTest, TheUpgradeBadgeShowsOnceThereAreCoinsForTheCheapestPip) {
    // Starting from the largest int lets the first upgrade that is not maxed set the minimum.
    // Maxed ones are passed over, as they have nothing left to sell.
    int cheapest = std::numeric_limits<int>::max();
    for (const auto* upgrades : {&profile().Kart()->upgrades, &profile().Driver()->upgrades}) {
        for (const Upgrade& upgrade : *upgrades)
            cheapest = upgrade.Maxed() ? cheapest : std::min(cheapest, upgrade.Cost());
    }
    profile().SetCoins(cheapest - 1);
    EXPECT_FALSE(ShopManager::UpgradesAvailable());
    profile().SetCoins(cheapest);
    EXPECT_TRUE(ShopManager::UpgradesAvailable());
}

TEST_F(ShopTest, AKartThatIsNotOwnedCannotBeUpgraded) {
    profile().SetCoins(5000);
    Tap({"OnShopBtn", "OnNextItemBtn"});
    // Guards the setup: the buttons must be missing because the kart is not owned.
    ASSERT_FALSE(shop().DisplayedKart()->Purchased());
    for (const char* button : {"OnEngineUpgrade", "OnTiresUpgrade", "OnChassisUpgrade"})
        EXPECT_FALSE(PlayedGame::FindButton(button)) << button;
}

TEST_F(ShopTest, AnEmptyGenerationShowsNothing) {
    // With each Super kart withdrawn the tab has no items. Stepping through it must neither show
    // an item nor log a warning, and customizing then falls back to the kart in use.
    for (const auto& kart : GameData::KartsOf(KartData::KartGenType::Super)) kart->mode = ShopItem::Mode::Unavailable;
    const LogCapture log;
    Tap({"OnShopBtn", "OnBtn_karts_super", "OnNextItemBtn", "OnPrevItemBtn"});
    EXPECT_EQ(shop().DisplayedItem(), nullptr);
    Tap({"OnCustomizeBtn"});
    EXPECT_EQ(shop().DisplayedKart(), firstKart);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(ShopTest, AnUpgradeTakesTwoTapsOnTheSameButtonOfTheSameKart) {
    const auto sprintKart = GameData::KartsOf(KartData::KartGenType::Sprint).at(0);
    sprintKart->Grant();
    // The purse has to cover all the engine's pips, because the loop at the end keeps tapping
    // until the upgrade is maxed.
    profile().SetCoins(5000);
    // The first tap on an upgrade asks its price and the second buys. Turning to another button or
    // another kart starts over, so none of these four taps on upgrades may spend a coin.
    Tap({"OnShopBtn", "OnEngineUpgrade", "OnTiresUpgrade", "OnEngineUpgrade"});
    Tap({"OnBtn_karts_sprint", "OnEngineUpgrade"});
    EXPECT_EQ(profile().coins(), 5000);

    // A reference and not a copy, so later checks see each purchase. The price is read before
    // buying, as the next pip may cost a different amount.
    const Upgrade& engine = sprintKart->upgrades[KartData::ENGINE];
    const int price = engine.Cost();
    const float engineSize = TurntableEngineSize();
    Tap({"OnEngineUpgrade"});
    EXPECT_EQ(profile().coins(), 5000 - price);
    EXPECT_GT(TurntableEngineSize(), engineSize) << "the turntable shows the kart as it now is";
    while (!engine.Maxed()) Tap({"OnEngineUpgrade"});
    EXPECT_FALSE(PlayedGame::FindButton("OnEngineUpgrade"));
}

TEST_F(ShopTest, TwoFingersTogetherOnAnUpgradeOnlyAskItsPrice) {
    profile().SetCoins(5000);
    game.Tap("OnShopBtn");
    const Vector2 button = game.WaitForButton("OnEngineUpgrade");
    // Both fingers go down on the same spot and lift together. Counted as two taps, they would ask
    // the price and pay it in one go.
    for (const int finger : {1, 2}) Input::Feed::TouchDown(finger, button);
    game.Wait(0.05f);
    for (const int finger : {1, 2}) Input::Feed::TouchUp(finger, button);
    game.Wait(0.5f);
    EXPECT_EQ(profile().coins(), 5000);
    game.Tap("OnEngineUpgrade");
    EXPECT_LT(profile().coins(), 5000) << "the two fingers made one tap, which asked the price";
}

TEST_F(ShopTest, TryingACosmeticOnChangesNothingUntilItIsBought) {
    const auto helmet = profile().Driver()->SelectedHelmet();
    profile().SetCoins(5000);
    Tap({"OnShopBtn", "OnCustomizeBtn", "OnNextItemBtn"});
    // Moving on to the next helmet is just a preview, so the driver still wears the old one until
    // the choose button is tapped.
    EXPECT_EQ(profile().Driver()->SelectedHelmet()->saveKey, helmet->saveKey);
    Tap({"OnChooseItemBtn"});
    EXPECT_EQ(profile().Driver()->SelectedHelmet()->saveKey, GameData::cosmetics()[0].items.at(1)->saveKey);
}

TEST_F(ShopTest, VintageKartsHaveNoDecals) {
    const auto sprintKart = GameData::KartsOf(KartData::KartGenType::Sprint).at(0);
    sprintKart->Grant();
    // A Sprint kart is equipped first so that the decals tab exists and can be the last one
    // visited. After the change to a vintage kart, the shop must not reopen on that tab but fall
    // back to helmets.
    sprintKart->Activate();
    Tap({"OnShopBtn", "OnCustomizeBtn", "OnBtn_customize_decals", "OnKartsBtn", "OnBtn_karts_vintage"});
    Tap({"OnChooseItemBtn", "OnCustomizeBtn"});
    EXPECT_EQ(shop().cosmeticCategoryId(), CosmeticData::CosmeticType::Helmet);
    EXPECT_FALSE(PlayedGame::FindButton("OnBtn_customize_decals"));
}

TEST_F(ShopTest, RaceNumbersAndNationalitiesWrap) {
    const auto driver = profile().Driver();
    // 99 is the highest number and USA the first nationality, so a step up gives 0 and a step back
    // gives NZL.
    driver->raceNumber = 99;
    driver->nationality = DriverData::Nationality::USA;
    Tap({"OnShopBtn", "OnDriversBtn", "OnNextRaceNum"});
    EXPECT_EQ(driver->raceNumber, 0);
    Tap({"OnPrevRaceNum", "OnPrevNationality"});
    EXPECT_THAT(PlayedGame::VisibleTexts(), testing::IsSupersetOf({"99", "NZL"}));
    EXPECT_EQ(profile().driverRaceNumber, 99);
    // A step down and up again away from the ends must return to 99.
    Tap({"OnPrevRaceNum", "OnNextRaceNum"});
    EXPECT_EQ(driver->raceNumber, 99);

    // Another driver's number is its own, and the one told to opponents stays the equipped driver's.
    for (const auto& other : ShopManager::GetAvailableDrivers()) other->Grant();
    Tap({"OnNextItemBtn", "OnNextRaceNum"});
    ASSERT_NE(shop().DisplayedDriver(), driver);
    EXPECT_EQ(profile().driverRaceNumber, 99);
}

TEST_F(ShopTest, TheKartSpinsUnderAFingerExceptOnTheDriversTab) {
    const auto swipeRight = [this] {
        game.Wait(0.6f);
        // The swipe covers 15% of the screen's width at mid-height, and a swipe to the right turns
        // the kart to a negative yaw.
        game.Drag(Scale(Screen::size(), {0.3f, 0.5f}), Scale(Screen::size(), {0.45f, 0.5f}));
        game.Wait(0.3f);
    };
    Tap({"OnShopBtn"});
    swipeRight();
    EXPECT_LT(TurntableYaw(), -20.0f);
    Tap({"OnDriversBtn"});
    swipeRight();
    EXPECT_NEAR(TurntableYaw(), 0.0f, 0.1f);
}

TEST_F(ShopTest, ASpecialOfALaterRoundNamesTheRoundAndNotTheSale) {
    Tap({"OnShopBtn"});
    secondKart->mode = ShopItem::Mode::DailySpecial;
    secondKart->dailySpecialBehaviour = ShopItem::DailySpecialBehaviour::BlackoutWhenNotOnSale;
    for (const bool locked : {false, true}) {
        // The same kart is off sale in both passes. With round 12 required, the round must be
        // named in place of the missing sale.
        secondKart->roundRequired = locked ? 12 : 0;
        shop().SetCurrentItemId(-1);
        shop().Refresh();
        game.Wait(0.5f);
        EXPECT_EQ(Shows("AVAILABLE AT"), locked);
        EXPECT_EQ(Shows("NOT ON SALE"), !locked);
    }
}

TEST_F(ShopTest, TheBackKeyPutsTheFitnessHelpAwayFirst) {
    Tap({"OnShopBtn", "OnDriversBtn", "OnDriverFitnessHelpBtn"});
    // One press closes the help and no more, which leaves the shop open.
    game.Press(Key::Escape);
    EXPECT_FALSE(Shows("FITTER DRIVER"));
    EXPECT_EQ(ui().state, UImanager::State::shop);
}

TEST_F(ShopTest, BackReturnsToTheOpenerAndAClosingShopTakesNoTaps) {
    Tap({"OnShopBtn", "OnBackBtn"});
    EXPECT_EQ(ui().state, UImanager::State::startMenu);

    OpenMap();
    Tap({"OnShopBtn"});
    game.Wait(1.0f);
    // The place is noted while the tab can still be found. The tap on it then lands after the back
    // key, when the shop is already closing.
    const Vector2 driversTab = *PlayedGame::FindButton("OnDriversBtn");
    game.Press(Key::Escape);
    game.TapAt(driversTab);
    EXPECT_EQ(ui().modeMenu->state, UIModeMenu::State::singleplayer);
    EXPECT_FALSE(ShopPreview::Instance()->kartContainer->gameObject().activeInHierarchy());
}

// A career picked from the cloud may arrive while the player is still in the shop.
TEST_F(ShopTest, ACareerThatArrivesWhileShoppingIsTheOneOnDisplay) {
    profile().SetCoins(5000);
    // The last tap has asked the price of an engine upgrade on the second kart, so one more would
    // buy it. The career loaded below must also forget that question.
    Tap({"OnShopBtn", "OnNextItemBtn", "OnChooseItemBtn", "OnEngineUpgrade"});
    ASSERT_EQ(profile().Kart(), secondKart);

    namespace SaveSystem = PellomarKit::SaveSystem;
    const auto cloud = FindObjectOfType<SaveSystem::GPGSSavedGamesAdaptor>();
    ASSERT_TRUE(cloud);
    cloud->Load(SaveSystem::Snapshot::Write({{"rounds", "2:0:0:0:0"}, {"player_cash", "1000"}}));
    game.Wait(0.5f);
    // The new career holds neither the second kart nor its place as the kart in use. The shop must
    // notice this without being reopened.
    ASSERT_FALSE(secondKart->Purchased());
    ASSERT_EQ(profile().Kart(), firstKart);

    EXPECT_TRUE(Shows("TIN PUP"));
    EXPECT_EQ(mode(), Mode::Active);
    // Read after the load, so the comparison covers only what the next tap does.
    const int pips = secondKart->upgrades[KartData::ENGINE].Pips();
    Tap({"OnEngineUpgrade"});
    EXPECT_EQ(profile().coins(), 1000) << "the first tap only asks the price";
    EXPECT_EQ(secondKart->upgrades[KartData::ENGINE].Pips(), pips);
}

}  // namespace
