#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "platform/ads/HouseAd.h"

namespace PellomarKit::Ads {

/// Serves one rewarded-ad placement. What the ad reports is raised ten times a second of real time, each event at most
/// once and in the order of the fields below. Reports that arrive while it is disabled are lost.
class RewardedAdAdaptor final : public Component {
public:
    /// Loads nothing.
    void Init(std::string unitId, std::string placementName);
    /// Loads an ad unless one is ready.
    void Refresh();
    [[nodiscard]] bool IsReady() const { return ad && ad->IsLoaded(); }
    void Show();
    [[nodiscard]] const std::string& GetPlacementName() const { return placementName; }

    Event<> OnAdLoaded, OnAdFailedToLoad, OnAdOpening, OnAdFailedToShow, OnUserEarnedReward, OnAdClosed;

private:
    void OnEnable() override;
    void OnDisable() override { listener.Stop(); }

    void LoadRewardedAd();
    Routine Listen();

    std::string unitId;
    std::string placementName;
    std::unique_ptr<HouseAd> ad;
    std::set<HouseAd::Report> reported;
    RoutineHandle listener;
};

}  // namespace PellomarKit::Ads

using PellomarKit::Ads::RewardedAdAdaptor;
