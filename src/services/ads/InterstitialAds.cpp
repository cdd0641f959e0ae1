#include "services/ads/InterstitialAds.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "platform/ads/HouseAd.h"
#include "platform/preferences/Preferences.h"
#include "services/ads/AdsManager.h"

namespace PellomarKit::Ads::InterstitialAds {
namespace {

constexpr double TICKS_PER_MINUTE = 60.0 * Time::TICKS_PER_SECOND;

std::unique_ptr<HouseAd> ad;

void OnReport(HouseAd::Report report) {
    if (report == HouseAd::Report::Closed) DisposeAd();
}

}  // namespace

bool Ready() {
    return ad && ad->IsLoaded();
}

void Request() {
    DisposeAd();
    if (AdsManager::interstitialAdUnitId.empty()) {
        return Log::Warning("Interstitial Ad request ignored becuase unit id is missing");
    }
    ad = std::make_unique<HouseAd>(HouseAd::Kind::Interstitial, AdsManager::interstitialAdUnitId, OnReport);
}

void Show() {
    if (!Ready()) return;
    SetTimeAtLastViewToNow();
    ad->Show();
}

void DisposeAd() {
    ad.reset();
}

bool FrequencyCapExceeded() {
    const double minutes = GetTimeSinceLastView();
    return minutes == 0.0 || minutes > AdsManager::interstitialAdFrequencyMins;
}

double GetTimeSinceLastView() {
    const std::string stored = Preferences::GetString(lastViewTimeKey);
    if (stored.empty()) {
        SetTimeAtLastViewToNow();
        return 0.0;
    }
    const std::int64_t now = Time::utcNowTicks();
    std::int64_t lastView = std::max<std::int64_t>(Text::Parse<std::int64_t>(stored).value_or(0), 0);
    // A view that lies ahead was recorded before the clock was set back. Waiting for the clock to reach it could
    // keep ads away for a year, so it counts as long ago, as a damaged time does.
    if (lastView > now) lastView = 0;
    return static_cast<double>(now - lastView) / TICKS_PER_MINUTE;
}

void SetTimeAtLastViewToNow() {
    Preferences::SetString(lastViewTimeKey, std::to_string(Time::utcNowTicks()));
}

}  // namespace PellomarKit::Ads::InterstitialAds
