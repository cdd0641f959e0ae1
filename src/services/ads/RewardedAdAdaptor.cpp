#include "services/ads/RewardedAdAdaptor.h"

#include <array>

#include "engine/base/Log.h"

namespace PellomarKit::Ads {
namespace {

constexpr float LISTENING_INTERVAL = 0.1f;

}  // namespace

void RewardedAdAdaptor::Init(std::string unit, std::string placement) {
    unitId = std::move(unit);
    placementName = std::move(placement);
}

void RewardedAdAdaptor::Refresh() {
    if (!IsReady()) LoadRewardedAd();
}

void RewardedAdAdaptor::Show() {
    if (IsReady()) ad->Show();
}

void RewardedAdAdaptor::OnEnable() {
    reported.clear();
    listener = StartRoutine(Listen());
}

void RewardedAdAdaptor::LoadRewardedAd() {
    if (unitId.empty()) return Log::Info("Rewarded Ad Request ignored because unit id is missing");
    ad = std::make_unique<HouseAd>(HouseAd::Kind::Rewarded, unitId,
                                   [this](HouseAd::Report report) { reported.insert(report); });
}

Routine RewardedAdAdaptor::Listen() {
    // In the order of `HouseAd::Report`, which indexes it.
    const std::array events{&OnAdLoaded,       &OnAdFailedToLoad,   &OnAdOpening,
                            &OnAdFailedToShow, &OnUserEarnedReward, &OnAdClosed};
    while (true) {
        for (const HouseAd::Report report : std::exchange(reported, {})) {
            // A house ad loads within a frame. Asked for any sooner, "loaded" would be raised before "closed", and
            // whoever hides the offer on "closed" would never show it again.
            if (report == HouseAd::Report::Closed) LoadRewardedAd();
            events[static_cast<std::size_t>(report)]->Raise();
        }
        co_await WaitForSecondsRealtime{LISTENING_INTERVAL};
    }
}

}  // namespace PellomarKit::Ads
