/*
 * Offers coins for a rewarded ad and pays them once the ad reports a reward. `Open` sets the
 * amount and asks the adaptor to refresh. From then on the adaptor's events show the button, hide
 * it or pay out. The received flag links the payout to later loads and to the caller, who clears
 * it with `Reset`.
 */
#include "ui/screens/UIRewardView.h"

#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "menus/currency/UIBuyCurrencyMenu.h"
#include "services/ads/RewardedAdAdaptor.h"
#include "services/analytics/AnalyticsEvent.h"

void UIRewardView::Declare(Fields& fields) {
    fields.Require("textLabel", textLabel);
    fields.Require("btn", btn);
    fields.Handler("OnAcceptOfferButtonPressed", [this] { rewardedAd->Show(); });
}

void UIRewardView::Open(int amount, std::string unitId, std::string placementName) {
    gameObject().SetActive(true);
    rewardAmount = amount;
    if (!rewardedAd) CreateAdaptor(std::move(unitId), std::move(placementName));
    rewardedAd->Refresh();
    rewardedAd->IsReady() ? ShowBtn() : HideBtn();
}

void UIRewardView::CreateAdaptor(std::string unitId, std::string placementName) {
    // The adaptor shares this object and is silent whenever it is hidden, so one subscription serves for good.
    rewardedAd = gameObject().AddComponent<RewardedAdAdaptor>();
    rewardedAd->Init(std::move(unitId), std::move(placementName));
    rewardedAd->OnUserEarnedReward.Subscribe(this, [this] { OnRewardPlayer(); });
    rewardedAd->OnAdLoaded.Subscribe(this, [this] { OnAdLoaded(); });
    rewardedAd->OnAdClosed.Subscribe(this, [this] { OnAdClosed(); });
}

void UIRewardView::OnAdLoaded() {
    Log::Info("Rewarded Ad OnAdLoaded()");
    // After a reward, the next ad may load while the view is still open. The flag keeps that load
    // from offering the coins a second time.
    if (!receivedRewardedAdReward) ShowBtn();
}

void UIRewardView::OnAdClosed() {
    Log::Info("Rewarded Ad OnAdClosed()");
    HideBtn();
}

void UIRewardView::OnRewardPlayer() {
    Log::Info("Rewarded Ad OnRewardPlayer()");
    // The amount is read at payout, so it is that of the latest `Open`.
    UIBuyCurrencyMenu::GiftCoins(rewardAmount, transform().position());
    receivedRewardedAdReward = true;
    AnalyticsEvent::SpendRewardItem(rewardedAd->GetPlacementName());
    // Saving comes last, after the coins have been given.
    GameSaver::SoftSave();
}

void UIRewardView::ShowBtn() {
    textLabel->SetText(fmt::format("+{} COINS", rewardAmount));
    btn->SetActive(true);
}

void UIRewardView::HideBtn() {
    btn->SetActive(false);
}
