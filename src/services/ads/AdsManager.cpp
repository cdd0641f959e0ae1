/*
 * Puts the switches, the time since the last ad and the game's own rule in front of
 * InterstitialAds, which holds the ad itself.
 */
#include "services/ads/AdsManager.h"

#include "core/settings/GameSettings.h"
#include "engine/base/Log.h"
#include "services/ads/InterstitialAds.h"

namespace PellomarKit::Ads::AdsManager {
namespace {

bool SwitchedOn() {
    return interstitialAdsEnabled && remoteConfigInterstitialAdsEnabled;
}

}  // namespace

std::string interstitialAdUnitId_default() {
    const GameSettings* settings = GameSettings::Instance();
    return settings && !settings->admob.interstitialAdUnitIds.empty() ? settings->admob.interstitialAdUnitIds[0].id()
                                                                      : "";
}

// Call this before remote values are applied, or it puts the default back over a remote id.
void Init() {
    interstitialAdUnitId = interstitialAdUnitId_default();
}

// The time since the last ad is not considered here, so an ad may be loaded and then wait, still
// ready, through several races.
void TryRequestInterstitial() {
    if (SwitchedOn() && !InterstitialAds::Ready()) InterstitialAds::Request();
}

void TryShowInterstitial() {
    // The clock is asked first and always: on a new install, asking starts it.
    if (InterstitialAds::FrequencyCapExceeded() && SwitchedOn() && InterstitialAdCustomAllow()) InterstitialAds::Show();
}

bool InterstitialAdCustomAllow() {
    return !InterstitialAdCustomAllowDelegate || InterstitialAdCustomAllowDelegate();
}

void ShowMediationTestSuite() {
    Log::Info("enable build define TEST_AD_MEDIATION to show test suite");
}

}  // namespace PellomarKit::Ads::AdsManager
