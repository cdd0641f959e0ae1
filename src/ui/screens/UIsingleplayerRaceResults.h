#pragma once

#include "ui/UImenu.h"

class Racer;

/// Shows how a single-player race went, once the race director has settled its stars and coins, and offers three ways
/// on: back to the map, the round again, or a paid skip. The outcome is that of the round's best stars, not this
/// race's.
class UIsingleplayerRaceResults : public UImenu {
public:
    void Declare(Fields& fields) override;

    /// `bestStars` are those saved before this race, `coinsPaid` what its new stars paid, and `starsWon` its own, which
    /// set the ad's offer.
    void PreloadPostRaceData(int bestStars, int coinsPaid, int starsWon);
    void Open() override;
    void Close(bool playTransition) override;

    void OnExitBtn();
    void OnTryAgainBtn();
    void OnSkipStageBtn();
    void OnBackKey() override { OnExitBtn(); }

    /// The coins offered for watching an ad: the worse the race, the more.
    [[nodiscard]] static int GetRewardedAdReward(int stars);
    /// Until it is reset, the player is spared the interstitials.
    [[nodiscard]] bool PlayerReceivedRewardedAdReward() const;
    void ResetRewardedAd();

    int totalCoinsAvailable = 0;  ///< coins laid out in the raced round
    Handle<UIRewardView> AdRewardController;

private:
    [[nodiscard]] static int SavedStars();
    [[nodiscard]] std::string HeadingText() const;
    [[nodiscard]] std::string ResultText() const;
    void OfferWaysOn();
    void ReportOutcome() const;

    Routine PlayWinSequence();
    Routine CountUpAward();

    void AfterPostRaceMessage(Callback next);
    void Exit();
    void Retry();
    void BuySkip();

    Handle<Label> headingLabel, resultsLabel, awardLabel, skipStagePriceLabel;
    Handle<UIStarController> StarController;
    Handle<GameObject> skipStageBtn;
    Handle<Button> retryButton;
    Handle<GameObject> celebration;  ///< shown when new stars were won

    std::shared_ptr<Racer> racer;
    std::shared_ptr<Round> round;  ///< the race's own copy
    int awardCoins = 0;
    int previousStarCount = 0;
    int starsThisAttempt = 0;
    bool buttonsEnabled = true;
    bool newStarsAwarded = false;
};
