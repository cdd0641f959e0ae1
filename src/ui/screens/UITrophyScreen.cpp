/*
 * Runs the overlay of the podium, reading who won and in what kind of race from the shared
 * `TrophyInfo`. `Open` starts with the banner hidden, and `ShowCongratulations` fills and reveals
 * it later. The two ways out share one flag, so that a single press decides where the player goes.
 * Both of them ask `ShouldShowInterstitial`, which changes state in the results screen.
 */
#include "ui/screens/UITrophyScreen.h"

#include "core/GameManager.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "menus/podium/TrophyCamera.h"
#include "menus/podium/TrophySceneManager.h"
#include "race/Racer.h"
#include "services/AskForReview.h"
#include "services/ads/AdsManager.h"
#include "track/util/TransformExtensions.h"
#include "ui/hud/tags/MarkerUI.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/overlay/UITopLeftGroup.h"
#include "ui/popups/UIPopupsContainer.h"
#include "ui/screens/UIRaceExitingScreen.h"
#include "ui/screens/UIRaceLoadingScreen.h"
#include "ui/screens/UIsingleplayerRaceResults.h"

namespace {

using Brumblo::TransformExtensions::DestroyAllChildrenImmediate;
using Brumblo::TransformExtensions::FindFirstChild;

// Returned by reference, so each call sees what was last set up for the podium.
const TrophyInfo& podium() {
    return TrophySceneManager::TrophyInfo;
}

std::string_view Congratulation(const TrophyInfo& info) {
    switch (info.PlayerRanking) {
        case 1: return "1st place!";
        case 2: return "2nd place!";
        case 3: return "3rd place!";
        default: return info.IsMultiplayer ? "Good job" : "keep trying, better luck next time!";
    }
}

}  // namespace

void UITrophyScreen::Declare(Fields& fields) {
    UImenu::Declare(fields);
    fields.Require("retryButton", retryButton);
    fields.Require("banner", banner);
    fields.Require("message", message);
    fields.Require("descriptionPlate", descriptionPlate);
    fields.Require("description", description);
    fields.Require("markerParent", markerParent);
    fields.Handler("OnExitBtn", [this] { OnExitBtn(); });
    fields.Handler("OnTryAgainBtn", [this] { OnTryAgainBtn(); });
}

void UITrophyScreen::Open() {
    UI().common->topLeftGroup->Setup("BACK", false, false, false);
    banner->SetActive(false);
    retryButton->SetActive(!podium().IsMultiplayer);
    buttonsEnabled = true;
    UImenu::Open();
}

void UITrophyScreen::ShowPlayerMarkers() {
    DestroyAllChildrenImmediate(*markerParent);
    const TrophySceneManager& scene = *TrophySceneManager::Instance();
    const RacerList& racers = podium().RacerData;
    // The index pairs a racer with a place on the podium, so the shorter of the two lists sets the
    // end.
    for (std::size_t i = 0; i < std::min(racers.size(), scene.driverPositions.size()); ++i) {
        // Skipping leaves `i` tied to the place: if racer 0 has no player info, racer 1 is still
        // tagged at place 1.
        if (!racers[i]->Playerinfo) continue;
        MarkerUI::CreateMarkerFromGameCenter(racers[i]->Playerinfo, static_cast<int>(i),
                                             FindFirstChild(*scene.driverPositions[i], "Head01"), markerParent,
                                             scene.trophyCamera->camera, [this](MarkerUI& marker, int) {
                                                 // The marker's entrance is left out if the screen is
                                                 // not shown when the callback runs.
                                                 if (IsShown()) marker.OnEnteredScreen();
                                             });
    }
}

void UITrophyScreen::ShowCongratulations(bool showDescription) {
    message->SetText(Congratulation(podium()));
    description->SetText(showDescription && !podium().IsMultiplayer ? podium().trophyName : "");
    // The plate follows the text, so an online race or an unwanted description leaves no empty
    // plate behind.
    descriptionPlate->SetActive(!description->text().empty());
    banner->SetActive(true);
}

void UITrophyScreen::OnExitBtn() {
    // Reads the flag and clears it in one step: the first press passes, and a second press, on
    // either button, returns here until the next `Open`.
    if (!std::exchange(buttonsEnabled, false)) return;
    // The profile is marked before the prompt opens, whatever the player then answers. Later exits
    // find it true and leave directly.
    if (std::exchange(profile().hasProvidedRating, true)) return Exit();
    UI().popups->pleaseRatePopup->Open([this] { Exit(); });
}

void UITrophyScreen::Exit() {
    if (podium().IsMultiplayer) game().postRaceMultiplayer = true;
    DestroyAllChildrenImmediate(*markerParent);
    Close(true);
    UI().LoadingScreen->Open(/*showTrophySequence=*/false, ShouldShowInterstitial());
}

void UITrophyScreen::OnTryAgainBtn() {
    if (!std::exchange(buttonsEnabled, false)) return;
    UI().RaceLoadingScreen->Open(/*multiplayer=*/false, [] {
        // Asked when the callback runs, not at the press, so the reward flag is used up just
        // before the interstitial it decides on.
        if (ShouldShowInterstitial()) AdsManager::TryShowInterstitial();
    });
}

bool UITrophyScreen::ShouldShowInterstitial() {
    // Returns before the single-player results are touched, so an online podium leaves their
    // reward flag as it is.
    if (podium().IsMultiplayer) return true;
    UIsingleplayerRaceResults& results = *UI().singleplayerRaceResults;
    // Read before the reset, which would wipe the answer. After a watched ad the first call gives
    // false and the next one true.
    const bool watchedAd = results.PlayerReceivedRewardedAdReward();
    results.ResetRewardedAd();
    return !watchedAd;
}
