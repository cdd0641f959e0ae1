#pragma once

#include "ui/UIsingletonAccess.h"

namespace PellomarKit::Ads {
class RewardedAdAdaptor;
}

/// The offer of coins for watching an ad. Its button shows only while an ad is ready.
class UIRewardView final : public UIsingletonAccess {
public:
    void Declare(Fields& fields) override;

    /// The unit and the placement of the first opening are kept for good.
    void Open(int amount, std::string unitId, std::string placementName);
    /// Stays true until `Reset`, so that the caller can spare the player an interstitial.
    [[nodiscard]] bool PlayerReceivedRewardedAdReward() const { return receivedRewardedAdReward; }
    void Reset() { receivedRewardedAdReward = false; }

private:
    void CreateAdaptor(std::string unitId, std::string placementName);
    void OnAdLoaded();
    void OnAdClosed();
    void OnRewardPlayer();
    void ShowBtn();
    void HideBtn();

    Handle<Label> textLabel;
    Handle<GameObject> btn;
    Handle<PellomarKit::Ads::RewardedAdAdaptor> rewardedAd;
    bool receivedRewardedAdReward = false;
    int rewardAmount = 0;
};
