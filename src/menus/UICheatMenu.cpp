/*
 * Binds handler names straight to the functions that request and show ads. None of the handlers
 * captures this component, so they use no state of its own.
 */
#include "menus/UICheatMenu.h"

#include "engine/assets/Fields.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialAds.h"

void UICheatMenu::Declare(Fields& fields) {
    namespace InterstitialAds = PellomarKit::Ads::InterstitialAds;
    fields.Handler("RequestInterstitial", InterstitialAds::Request);
    fields.Handler("ShowInterstitial", InterstitialAds::Show);
    fields.Handler("TryShowInterstitial", AdsManager::TryShowInterstitial);
    fields.Handler("ShowMediationTestSuite", AdsManager::ShowMediationTestSuite);
}
