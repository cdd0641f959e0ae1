/*
 * Copies remote settings into the variables of AdsManager and GameManager, which the ad rules
 * read. Init registers the defaults, applies what is at hand and then starts a fetch, whose
 * callback activates the result and applies everything again. The same key constants serve the
 * defaults and the reads, so the two cannot drift apart.
 */
#include "services/RemoteConfigManager.h"

#include <cfloat>

#include "core/GameManager.h"
#include "platform/remote_config/RemoteConfig.h"
#include "services/ads/AdsManager.h"

namespace Brumblo::RemoteConfigManager {
namespace {

constexpr const char* remote_key_interstitial_ads_frequency_mins = "interstitial_ads_frequency_mins";
constexpr const char* remote_key_interstitial_ads_enabled = "interstitial_ads_enabled";
constexpr const char* remote_key_interstitial_ads_min_round = "interstitial_ads_min_round";
constexpr const char* remote_key_interstitial_ads_postrace_unitid = "interstitial_ads_postrace_unitid";
constexpr const char* remote_key_rewarded_ads_postrace_unitid = "rewarded_ads_postrace_unitid";
constexpr const char* remote_key_rewarded_ads_prerace_unitid = "rewarded_ads_prerace_unitid";

// Each default has the type with which ApplyRemoteConfig reads its key. The interstitial unit id
// comes from GameSettings, so the settings must be loaded before Init or its default is empty.
std::map<std::string, RemoteConfig::Value> defaults() {
    return {
        {remote_key_interstitial_ads_frequency_mins, double{AdsManager::interstitialAdFrequencyMins_default}},
        {remote_key_interstitial_ads_enabled, AdsManager::interstitialAdsEnabled_default},
        {remote_key_interstitial_ads_min_round, std::int64_t{GameManager::minRoundCanShowInterstitial_default}},
        {remote_key_interstitial_ads_postrace_unitid, AdsManager::interstitialAdUnitId_default()},
        {remote_key_rewarded_ads_postrace_unitid, GameManager::postrace_rewardedAd_UnitId_default()},
        {remote_key_rewarded_ads_prerace_unitid, GameManager::prerace_rewardedAd_UnitId_default()},
    };
}

}  // namespace

void Init() {
    // The defaults go in first because ApplyRemoteConfig reads all six keys at once, before any
    // fetch has ended.
    RemoteConfig::SetDefaults(defaults());
    ApplyRemoteConfig();
    InitializeRemoteConfig();
}

void InitializeRemoteConfig() {
    RemoteConfig::Fetch([] {
        RemoteConfig::Activate();
        ApplyRemoteConfig();
    });
}

void ApplyRemoteConfig() {
    using namespace RemoteConfig;
    // Converting a double beyond the range of float is undefined, so 1e300 is first brought down
    // to FLT_MAX. A value of 0 or less lifts the waiting time between ads.
    AdsManager::interstitialAdFrequencyMins = static_cast<float>(
        Math::Clamp<double>(GetDouble(remote_key_interstitial_ads_frequency_mins), -FLT_MAX, FLT_MAX));
    AdsManager::remoteConfigInterstitialAdsEnabled = GetBool(remote_key_interstitial_ads_enabled);
    GameManager::minRoundCanShowInterstitial =
        Math::ToInt(static_cast<double>(GetLong(remote_key_interstitial_ads_min_round)));
    // An ad already requested keeps the id it was made with; a new id counts from the next
    // request.
    AdsManager::interstitialAdUnitId = GetString(remote_key_interstitial_ads_postrace_unitid);
    GameManager::postrace_rewardedAd_UnitId = GetString(remote_key_rewarded_ads_postrace_unitid);
    GameManager::prerace_rewardedAd_UnitId = GetString(remote_key_rewarded_ads_prerace_unitid);
}

}  // namespace Brumblo::RemoteConfigManager
