#pragma once

/// The one interstitial ad, and the time at which the last was seen.
namespace PellomarKit::Ads::InterstitialAds {

inline constexpr const char* lastViewTimeKey = "LastInsterstitialViewTimeTicksUTC";

[[nodiscard]] bool Ready();
/// Replaces the present ad, whatever the switches say.
void Request();
/// Nothing happens unless an ad is ready.
void Show();
void DisposeAd();

/// True when enough time has passed for another.
[[nodiscard]] bool FrequencyCapExceeded();
/// In minutes. The first call of an install stores the present time and gives 0.
[[nodiscard]] double GetTimeSinceLastView();
void SetTimeAtLastViewToNow();

}  // namespace PellomarKit::Ads::InterstitialAds
