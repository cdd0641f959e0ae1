#pragma once

namespace PellomarKit::Ads::AdsManager {

/// The player's own switch, which the profile stores.
inline bool interstitialAdsEnabled = true;

}  // namespace PellomarKit::Ads::AdsManager

namespace AdsManager = PellomarKit::Ads::AdsManager;
