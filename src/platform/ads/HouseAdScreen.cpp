/*
 * Stops the game's clock for as long as the ad is up, and counts the watching time of a rewarded
 * ad on the unscaled clock. Open supplies the picture and the listener, Update keeps the hold and
 * the count going, and OnDisable gives the clock back its speed.
 */
#include "platform/ads/HouseAdScreen.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/loading/Template.h"
#include "engine/widgets/Label.h"

void HouseAdScreen::Declare(Fields& fields) {
    fields.Require("stage", stage);
    fields.Require("statusLabel", statusLabel);
    fields.Add("secondsToEarn", secondsToEarn);
    fields.Handler("OnAdTapped", [this] { OnAdTapped(); });
    fields.Handler("OnCloseAdBtn", [this] { OnCloseAdBtn(); });
}

void HouseAdScreen::Open(const Template& picture, HouseAd::Kind adKind, HouseAd::Listener listener) {
    report = std::move(listener);
    rewardOutstanding = adKind == HouseAd::Kind::Rewarded;
    picture.Instantiate(stage.get());
    statusLabel->SetText("TAP TO CONTINUE");
    HoldGame();
    report(HouseAd::Report::Opening);
}

void HouseAdScreen::Update() {
    HoldGame();
    if (rewardOutstanding && report) CountDown();
}

void HouseAdScreen::OnDisable() {
    // Still zero if the clock was never seen running, and then there is nothing to restore.
    if (heldTimeScale > 0.0f) Time::SetTimeScale(heldTimeScale);
}

void HouseAdScreen::OnAdTapped() {
    // While a reward is outstanding a tap is ignored; the close button still works, and forfeits
    // the reward.
    if (!rewardOutstanding) OnCloseAdBtn();
}

void HouseAdScreen::OnCloseAdBtn() {
    gameObject().Destroy();
    // Emptying `report` keeps Update from counting on towards a reward after the ad is closed.
    Invoke(std::exchange(report, {}), HouseAd::Report::Closed);
}

void HouseAdScreen::HoldGame() {
    // The race that the ad follows may set the clock going again beneath it.
    if (Time::timeScale() > 0.0f) heldTimeScale = Time::timeScale();
    Time::SetTimeScale(0.0f);
}

void HouseAdScreen::CountDown() {
    // Scaled time stands still here. After 1.6 of 5 seconds, 3.4 are left and the label says 4.
    secondsWatched += Time::unscaledDeltaTime();
    rewardOutstanding = secondsWatched < secondsToEarn;
    if (rewardOutstanding) {
        statusLabel->SetText(fmt::format("REWARD IN {}", Math::CeilToInt(secondsToEarn - secondsWatched)));
        return;
    }
    statusLabel->SetText("REWARD EARNED! TAP TO CONTINUE");
    // Reached once, because rewardOutstanding is now false and Update no longer calls this.
    report(HouseAd::Report::UserEarnedReward);
}
