#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"
#include "platform/ads/HouseAd.h"

/// Shows a house ad over everything, and holds the game still beneath it.
/// An interstitial closes at a tap. A rewarded ad pays once it has been watched long enough, and not if it is closed
/// before that.
class HouseAdScreen final : public Component {
public:
    void Declare(Fields& fields) override;

    void Open(const Template& picture, HouseAd::Kind adKind, HouseAd::Listener listener);

private:
    void Update() override;
    void OnDisable() override;
    void OnAdTapped();
    void OnCloseAdBtn();
    void HoldGame();
    void CountDown();

    Handle<Transform> stage;
    Handle<Label> statusLabel;
    float secondsToEarn = 5.0f;

    HouseAd::Listener report;
    bool rewardOutstanding = false;
    float secondsWatched = 0.0f;
    float heldTimeScale = 0.0f;
};
