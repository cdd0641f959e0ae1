#pragma once

#include "ui/UImenu.h"

/// Lies over the podium scene, which drives it: name tags, the congratulation, and the ways on.
class UITrophyScreen final : public UImenu {
public:
    void Declare(Fields& fields) override;

    void Open() override;
    /// Tags those on the podium who are players of an online race.
    void ShowPlayerMarkers();
    void ShowCongratulations(bool showDescription);

    /// The first exit from a podium goes by way of the review prompt.
    void OnExitBtn();
    void OnTryAgainBtn();
    void OnBackKey() override { OnExitBtn(); }

    /// A player who watched the results' ad is spared one interstitial: asking uses that up.
    [[nodiscard]] static bool ShouldShowInterstitial();

private:
    void Exit();

    Handle<GameObject> retryButton;
    Handle<GameObject> banner;  ///< holds the message, and springs in with it
    Handle<Label> message;
    Handle<GameObject> descriptionPlate;
    Handle<Label> description;
    Handle<Transform> markerParent;
    bool buttonsEnabled = true;
};
