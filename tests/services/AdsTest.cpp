/*
 * Plays the game's menus to check when interstitials show and what a rewarded ad pays. The fixture
 * feeds the remote configuration through a file in the data folder and turns one attempt at an
 * interstitial into a yes or no. The gate depends on that configuration, the round of the profile
 * and the time of the last view, kept as text in the preferences. An interstitial that shows
 * renews that time, so the attempts within a test influence each other.
 */
#include <fstream>

#include "engine/scene/Time.h"
#include "platform/ads/HouseAd.h"
#include "platform/preferences/Preferences.h"
#include "race/RaceManager.h"
#include "services/RemoteConfigManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialAds.h"
#include "support/MenuGame.h"
#include "ui/screens/UIPreRacePopup.h"

namespace {

struct Ads : MenuGame {
    // The stream is a temporary, so the file is complete before Init runs. The wait lets the
    // values take effect before the next attempt.
    void Configure(const char* json) {
        std::ofstream(dataFolder.path() + "/remote_config.json") << json;
        Brumblo::RemoteConfigManager::Init();
        game.Wait(0.1f);
    }

    // One cycle of request, show and dismissal. The wait after the request lets the ad load, as
    // nothing shows without one. Game time stands still under the ad and runs again after the tap,
    // so a true result leaves no ad open for the next attempt.
    bool InterstitialShows() {
        AdsManager::TryRequestInterstitial();
        game.Wait(0.1f);
        AdsManager::TryShowInterstitial();
        if (!Shows("TAP TO CONTINUE")) return false;
        EXPECT_EQ(Time::timeScale(), 0.0f);
        game.TapAt({300, 300});
        EXPECT_EQ(Time::timeScale(), 1.0f);
        return true;
    }
};

}  // namespace

TEST_F(Ads, TheInterstitialGateFollowsTheRemoteConfiguration) {
    struct Case {
        const char* configuration;
        int round;
        int secondsSinceLast;
        bool shows;
    };
    // By default round 3 is enough and round 2 is not, and the wait is two minutes: 121 s pass and
    // 119 s do not. The damaged text comes after the row that turns ads off, so false shows that
    // this row still holds. A minimum of 1e300 must not turn into a small number when it is
    // converted. In the last row both values have the wrong type, so the defaults apply.
    for (const auto [configuration, number, seconds, shows] :
         {Case{"{}", 3, 121, true},
          {"{}", 3, 119, false},
          {"{}", 2, 121, false},
          {R"({"interstitial_ads_min_round": 1})", 1, 121, true},
          {R"({"interstitial_ads_frequency_mins": 0.5})", 3, 31, true},
          {R"({"interstitial_ads_enabled": false})", 3, 121, false},
          {"not json, so the last values stay in force", 3, 121, false},
          {R"({"interstitial_ads_min_round": 1e300})", 3, 121, false},
          {R"({"interstitial_ads_enabled": "no", "interstitial_ads_frequency_mins": null})", 3, 121, true}}) {
        Configure(configuration);
        profile().SetCurrentRound(round(number));
        // Dates the last view back by the seconds of the case, so that no case has to wait for
        // them.
        Preferences::SetString(PellomarKit::Ads::InterstitialAds::lastViewTimeKey,
                               std::to_string(Time::utcNowTicks() - seconds * Time::TICKS_PER_SECOND));
        EXPECT_EQ(InterstitialShows(), shows)
            << configuration << " in round " << number << " after " << seconds << " s";
    }
}

TEST_F(Ads, TheFirstInterstitialOfAnInstallNeedNotWait) {
    profile().SetCurrentRound(round(3));
    // No view has been stored yet, so this attempt shows. It stores one, which holds back the
    // next.
    EXPECT_TRUE(InterstitialShows());
    EXPECT_FALSE(InterstitialShows());
}

TEST_F(Ads, OnlyAnInterstitialThatIsSeenStartsTheWaitAgain) {
    using namespace PellomarKit::Ads::InterstitialAds;
    profile().SetCurrentRound(round(3));
    Preferences::SetString(lastViewTimeKey, std::to_string(Time::utcNowTicks() - 121 * Time::TICKS_PER_SECOND));

    // While no ad has loaded there is nothing to see, and so nothing to wait after.
    DisposeAd();
    // If this attempt renewed the stored time although it showed nothing, the one below would be
    // refused.
    AdsManager::TryShowInterstitial();
    game.Wait(0.1f);
    EXPECT_FALSE(Shows("TAP TO CONTINUE"));

    EXPECT_TRUE(InterstitialShows());
    EXPECT_FALSE(InterstitialShows());
}

TEST_F(Ads, ADamagedTimeOfTheLastViewCountsAsLongAgo) {
    using namespace PellomarKit::Ads::InterstitialAds;
    // A text without a number, the lowest 64-bit value, which overflows when subtracted from the
    // present, and a number too large for 64 bits.
    for (const char* stored : {"soon", "-9223372036854775808", "99999999999999999999"}) {
        Preferences::SetString(lastViewTimeKey, stored);
        EXPECT_TRUE(FrequencyCapExceeded()) << stored;
    }
}

TEST_F(Ads, InterstitialsStillShowAfterTheClockIsSetBack) {
    profile().SetCurrentRound(round(3));
    for (const std::int64_t hours : {1, 24, 24 * 365}) {
        ASSERT_TRUE(InterstitialShows()) << hours << " h";
        Time::Loop::SetUtcNow(Time::utcNowTicks() - hours * 3600 * Time::TICKS_PER_SECOND);
        game.Wait(1.0f);
        // The view that was recorded now lies in the future, which no wait will reach in any sensible time.
        EXPECT_TRUE(InterstitialShows()) << "set back " << hours << " h";
        EXPECT_FALSE(InterstitialShows()) << "the wait starts again from the view after setting back " << hours << " h";
        // One second more than the default wait, so the next pass starts with the gate open.
        game.Wait(121.0f);
    }
}

TEST_F(Ads, AnAdThatWasReplacedNoLongerReports) {
    std::vector<std::string> reporters;
    // emplace destroys the ad it holds before it builds the next, so "old" is gone by the time of
    // the wait below, and its callback must not run any more.
    std::optional<HouseAd> ad;
    for (const std::string name : {"old", "new"})
        ad.emplace(HouseAd::Kind::Rewarded, AdsManager::interstitialAdUnitId,
                   [&reporters, name](auto) { reporters.push_back(name); });
    game.Wait(0.1f);
    EXPECT_EQ(reporters, std::vector<std::string>{"new"});
}

TEST_F(Ads, ARewardedAdPaysOnceAndOnlyWhenItIsWatchedOut) {
    OpenPreRacePopup();
    game.WaitForText("+100 COINS");
    // Opening the popup a second time must not lead to a second payment, which the balance of
    // exactly 100 would reveal.
    FindObjectOfType<UIPreRacePopup>()->Open();

    game.Tap("OnAcceptOfferButtonPressed");
    // After 4.5 s the ad is not yet watched out, so closing it with Escape pays nothing.
    game.Wait(4.5f);
    game.Press(Key::Escape);
    game.Wait(2.0f);
    EXPECT_EQ(profile().coins(), 0);

    game.Tap("OnAcceptOfferButtonPressed");
    // Far more than the ad needs, as 6 s are enough in the next test, and still the reward comes
    // only once.
    game.Wait(12.0f);
    game.Tap("OnCloseAdBtn");
    game.Wait(2.0f);
    EXPECT_EQ(profile().coins(), 100);
    EXPECT_FALSE(Shows("+100 COINS"));
}

// A paid offer disappears from its popup, so it has to be brought back for the next race even if
// the popup was never closed in the usual way.
TEST_F(Ads, ARewardTakenBeforeARaceLeavesTheNextPreRaceOfferOpen) {
    OpenPreRacePopup();
    game.Tap("OnAcceptOfferButtonPressed");
    game.Wait(6.0f);
    game.Tap("OnCloseAdBtn");
    game.Wait(1.0f);
    ASSERT_EQ(profile().coins(), 100);

    // The race starts straight from the popup, which the loading screen hides without sliding it out.
    game.Tap("OnNextBtn");
    game.WaitUntil([] { return RaceManager::Instance().currentState() == "Racing"; }, "the race to start");
    game.Press(Key::Escape);
    game.Tap("OnExitBtn");
    WaitForTheMap();

    // An ad closed early in the next popup pays nothing, and leaves the offer there to be taken.
    game.Tap("OnNextBtn");
    game.Tap("OnAcceptOfferButtonPressed");
    game.Wait(2.0f);
    game.Press(Key::Escape);
    game.Wait(2.0f);
    EXPECT_EQ(profile().coins(), 100);
    EXPECT_TRUE(Shows("+100 COINS"));
}
