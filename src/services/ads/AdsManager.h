#pragma once

#include <functional>
#include <string>

/// Decides when an interstitial is fetched and when it is shown.
namespace PellomarKit::Ads::AdsManager {

inline constexpr bool interstitialAdsEnabled_default = true;
inline constexpr float interstitialAdFrequencyMins_default = 2.0f;
/// From the game's settings, for this device.
[[nodiscard]] std::string interstitialAdUnitId_default();

/// The player's own switch, which the profile stores.
inline bool interstitialAdsEnabled = interstitialAdsEnabled_default;

/// Remote configuration may replace these three.
inline bool remoteConfigInterstitialAdsEnabled = true;
inline float interstitialAdFrequencyMins = interstitialAdFrequencyMins_default;
inline std::string interstitialAdUnitId;

/// The game's own rule, asked last. Without one an interstitial is allowed.
inline std::function<bool()> InterstitialAdCustomAllowDelegate;

void Init();
/// As a race starts, so that an ad is ready when it ends.
void TryRequestInterstitial();
void TryShowInterstitial();
[[nodiscard]] bool InterstitialAdCustomAllow();
/// For the developer panel. No build has the suite, so it only says how to get it.
void ShowMediationTestSuite();

}  // namespace PellomarKit::Ads::AdsManager

namespace AdsManager = PellomarKit::Ads::AdsManager;
