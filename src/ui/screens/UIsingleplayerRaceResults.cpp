/*
 * Presents the outcome of a single-player race and leads the player on. `PreloadPostRaceData` has
 * to run before `Open`, which compares the earlier stars with the saved ones to choose the
 * heading, the celebration and the win sequence. The routines then wait for the transition, pop in
 * the new stars and count up the coins. The buttons pass through `AfterPostRaceMessage`, which may
 * put a popup before the exit, the retry or the skip.
 */
#include "ui/screens/UIsingleplayerRaceResults.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/catalogue/Booster.h"
#include "core/rounds/Round.h"
#include "core/save/GameSaver.h"
#include "core/util/IntExtensionsMethods.h"
#include "core/util/floatExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "menus/UIModeMenu.h"
#include "menus/boosters/UIskipRoundButton.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "menus/friends/UISocialSidebar.h"
#include "menus/map/UILevelMapController.h"
#include "menus/podium/TrophySceneManager.h"
#include "race/RaceManager.h"
#include "race/tutorial/Tutorial.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/overlay/UITopLeftGroup.h"
#include "ui/popups/UIPopupsContainer.h"
#include "ui/popups/UIavatarController.h"
#include "ui/screens/UIRaceExitingScreen.h"
#include "ui/screens/UIRaceLoadingScreen.h"
#include "ui/screens/UIRewardView.h"
#include "ui/screens/UIStarController.h"

namespace {

// These waits follow one another: stars 0.5 seconds after the screen is open, the award 1.0 later,
// the flying coins 0.2 after that, 1.7 in all.
constexpr float STARS_DELAY = 0.5f;
constexpr float AWARD_DELAY = 1.0f;
constexpr float AWARD_POP_SECONDS = 1.0f;
constexpr float FLYING_COINS_DELAY = 0.2f;

constexpr int SKIP_PERMISSION_INDEX = 0;

}  // namespace

void UIsingleplayerRaceResults::Declare(Fields& fields) {
    UImenu::Declare(fields);
    fields.Require("headingLabel", headingLabel);
    fields.Require("resultsLabel", resultsLabel);
    fields.Require("awardLabel", awardLabel);
    fields.Require("StarController", StarController);
    fields.Require("skipStageBtn", skipStageBtn);
    fields.Require("skipStagePriceLabel", skipStagePriceLabel);
    fields.Require("retryButton", retryButton);
    fields.Require("AdRewardController", AdRewardController);
    fields.Require("celebration", celebration);
    fields.Handler("OnExitBtn", [this] { OnExitBtn(); });
    fields.Handler("OnTryAgainBtn", [this] { OnTryAgainBtn(); });
    fields.Handler("OnSkipStageBtn", [this] { OnSkipStageBtn(); });
}

int UIsingleplayerRaceResults::GetRewardedAdReward(int stars) {
    constexpr std::array COINS_BY_STARS{75, 50, 40, 30};
    // The star count is the index: 0 gives 75 coins and 3 gives 30. A count outside the table,
    // such as -1 or 4, falls back to 75 instead of reading past its end.
    return stars >= 0 && stars < std::ssize(COINS_BY_STARS) ? COINS_BY_STARS[stars] : COINS_BY_STARS[0];
}

bool UIsingleplayerRaceResults::PlayerReceivedRewardedAdReward() const {
    return AdRewardController->PlayerReceivedRewardedAdReward();
}

void UIsingleplayerRaceResults::ResetRewardedAd() {
    AdRewardController->Reset();
}

void UIsingleplayerRaceResults::PreloadPostRaceData(int bestStars, int coinsPaid, int starsWon) {
    previousStarCount = bestStars;
    awardCoins = coinsPaid;
    starsThisAttempt = starsWon;
    const Round& raced = *RaceManager::Instance().currentRoundInfo;
    // The plain opening shows the old stars and makes them the starting point of the later
    // animation. With 1 star before and 3 now, the win sequence pops in just the second and third.
    StarController->Open(bestStars, false, UIPreRacePopup::ShouldShowStarsContainer(raced));
}

void UIsingleplayerRaceResults::Open() {
    UI().common->ShowShopBtn(false);
    UI().common->topLeftGroup->Setup("PAUSE", false, false, false);
    // Removing an earlier subscription first keeps a repeated `Open` from leaving two. The handler
    // also removes itself, so each opening saves once.
    OnOpened.Unsubscribe(this);
    OnOpened.Subscribe(this, [this] {
        OnOpened.Unsubscribe(this);
        GameSaver::SoftSave();
    });

    racer = RaceManager::Instance().LocalPlayer;
    round = RaceManager::Instance().currentRoundInfo;
    // Has to be set before the heading and the celebration, which read it. Going from 1 saved star
    // to 3 gives true; a 2-star race on a round that already has 3 leaves the record at 3 and
    // gives false.
    newStarsAwarded = previousStarCount < SavedStars();
    headingLabel->SetText(HeadingText());
    resultsLabel->SetText(Text::ToUpper(ResultText()));
    // The award stays invisible until `CountUpAward` raises the alpha, so a race that paid nothing
    // never shows it.
    awardLabel->SetAlpha(0.0f);
    celebration->SetActive(newStarsAwarded || Tutorial::active());
    AdRewardController->Open(GetRewardedAdReward(starsThisAttempt), GameManager::postrace_rewardedAd_UnitId,
                             "postrace_rewarded");
    UI().common->socialSidebar->OpenRankings();
    OfferWaysOn();
    if (!Tutorial::active()) ReportOutcome();

    UImenu::Open();
    // Without new stars nothing is animated, and the row stays as the preload left it.
    if (newStarsAwarded) StartRoutine(PlayWinSequence());
}

// Undoes what `Open` did to the shared overlay, which outlives this screen: the top-left group,
// the running coin animations and the rankings.
void UIsingleplayerRaceResults::Close(bool playTransition) {
    UI().common->topLeftGroup->Setup("BACK", true, true, true);
    UI().common->currencyDisplay->CancelAnimations();
    UI().common->socialSidebar->CloseRankingsInstantly();
    UImenu::Close(playTransition);
}

int UIsingleplayerRaceResults::SavedStars() {
    const auto* record = profile().CurrentRoundData();
    // A round with no record yet counts as having no stars.
    return record ? record->stars() : 0;
}

std::string UIsingleplayerRaceResults::HeadingText() const {
    if (Tutorial::active()) return "CLEARED!";
    const std::string title = fmt::format("{} {}", game().roundPrefix, round->overallRoundNumber);
    // Saved stars decide, so a poor race on a round that already has 2 stars gets the bare title,
    // neither failed nor cleared.
    if (SavedStars() == 0) return title + " FAILED!";
    return newStarsAwarded ? title + " CLEARED!" : title;
}

std::string UIsingleplayerRaceResults::ResultText() const {
    using floatExtensions::FormatTimeWithDecimals;
    switch (round->mode) {
        case Round::Mode::Conventional:
        case Round::Mode::Multiplayer:
            return fmt::format("FINISHED {}{}", racer->racePosition,
                               IntExtensionsMethods::ToSuffix(racer->racePosition));
        case Round::Mode::QualifyTime:
        case Round::Mode::ObstacleCourse: return "TIME: " + FormatTimeWithDecimals(racer->TotalRaceTime);
        case Round::Mode::CollectCoins: {
            const std::string collected = fmt::format("COLLECTED {}", racer->NumCoinsCollected);
            // Without a known total the count stands alone: 12 coins read "COLLECTED 12", and with
            // a total of 20 "COLLECTED 12 / 20".
            return totalCoinsAvailable > 0 ? fmt::format("{} / {}", collected, totalCoinsAvailable) : collected;
        }
        case Round::Mode::BeatTheClock: {
            const float timeLeft = RaceManager::Instance().GetCountdownTimeRemaining(*racer);
            // Exactly zero counts as out of time.
            return timeLeft > 0.0f ? "TIME LEFT: " + FormatTimeWithDecimals(timeLeft) : "OUT OF TIME!";
        }
        case Round::Mode::PracticeLaps: return "Great Job!";
    }
    return {};
}

void UIsingleplayerRaceResults::OfferWaysOn() {
    buttonsEnabled = true;
    const bool tutorial = Tutorial::active();
    retryButton->SetEnabled(!tutorial);

    const auto current = profile().currentRound();
    // The order of the tests matters: `current` may be null and is checked before its boosters are
    // read. A skip is offered for a round without saved stars that permits it, and not in the
    // tutorial.
    const bool canSkip = !tutorial && SavedStars() == 0 && current && current->boosters[SKIP_PERMISSION_INDEX];
    skipStageBtn->SetActive(canSkip);
    if (canSkip) skipStagePriceLabel->SetText(Text::WithThousands(UIskipRoundButton::SkipBooster()->price));
}

void UIsingleplayerRaceResults::ReportOutcome() const {
    const std::string level = std::to_string(round->roundNumber());
    if (SavedStars() == 0) return AnalyticsEvent::LevelFail(level, {{"mode", "singleplayer"}});
    AnalyticsEvent::LevelComplete(level, {{"mode", "singleplayer"}, {"stars", std::to_string(SavedStars())}});
}

// Runs beside the open screen, one wait after another. It is started just when new stars were won.
Routine UIsingleplayerRaceResults::PlayWinSequence() {
    while (transition.state != TransitionState::open) co_await NextFrame{};
    co_await WaitForSeconds{STARS_DELAY};
    StarController->Open(SavedStars(), true, UIPreRacePopup::ShouldShowStarsContainer(*round));
    // New stars that paid nothing end the sequence after the stars.
    if (awardCoins <= 0) co_return;

    co_await WaitForSeconds{AWARD_DELAY};
    // Started without being awaited, so the label is still counting while the coins begin to fly.
    StartRoutine(CountUpAward());
    co_await WaitForSeconds{FLYING_COINS_DELAY};
    UICurrencyDisplay::ignoreChanges = false;
    UICurrencyDisplay& counter = *UI().common->currencyDisplay;
    counter.AddCurrencyAnim(counter.coinsDisplayed(), awardLabel->transform().position(), CurrencyType::coins);
}

Routine UIsingleplayerRaceResults::CountUpAward() {
    awardLabel->SetText("0");
    awardLabel->SetAlpha(1.0f);
    // Starts from nothing, so that the tween has a size to grow from.
    awardLabel->transform().SetLocalScale({});
    Tweens::Scale(awardLabel->transform(), 1.0f, AWARD_POP_SECONDS).SetEase(Ease::OutElastic);

    const int step = UICurrencyDisplay::CountStep(awardCoins);
    for (int shown = 0; shown < awardCoins;) {
        co_await WaitForSeconds{UICurrencyDisplay::COUNT_INTERVAL};
        // The last step is cut to what is left, so the count ends on the exact award: 50 coins in
        // steps of 20 show 20, 40, 50. The step has to be positive, or the loop would not end.
        shown += std::min(step, awardCoins - shown);
        awardLabel->SetText(Text::WithThousands(shown));
    }
}

void UIsingleplayerRaceResults::OnExitBtn() {
    if (!std::exchange(buttonsEnabled, false)) return;
    // When the tutorial takes the step, it returns true and the exit is not run from here.
    if (!Tutorial::DoStep(Tutorial::StepId::Praise)) AfterPostRaceMessage([this] { Exit(); });
}

void UIsingleplayerRaceResults::OnTryAgainBtn() {
    if (!std::exchange(buttonsEnabled, false)) return;
    AfterPostRaceMessage([this] { Retry(); });
}

void UIsingleplayerRaceResults::OnSkipStageBtn() {
    // The flag is tested but not cleared, because the purchase can still be refused and the other
    // buttons must then go on working. `BuySkip` clears it once the price is paid.
    if (buttonsEnabled) AfterPostRaceMessage([this] { BuySkip(); });
}

void UIsingleplayerRaceResults::AfterPostRaceMessage(Callback next) {
    // Whether it has been shown is kept on the database's round, not on the race's copy.
    const auto current = profile().currentRound();
    const bool hasMessage = current && (current->avatarPopups == Round::RaceAvatarMode::postRace ||
                                        current->avatarPopups == Round::RaceAvatarMode::both);
    // The message waits for a round with stars and is not repeated once shown. `hasMessage` also
    // covers the null case, so `current` can be read here. The popup takes over `next`; otherwise
    // it runs at once.
    if (hasMessage && SavedStars() > 0 && !current->avatarInfoPostRace.shown) {
        UI().popups->avatarController->ShowPopup(current->avatarInfoPostRace, std::move(next));
    } else {
        next();
    }
}

void UIsingleplayerRaceResults::Exit() {
    UI().common->currencyDisplay->CancelAnimations();
    const bool toPodium = round->trophyInfo.showTrophySequence && newStarsAwarded;
    if (toPodium) {
        // More stars give a better place. With a `MAX_STARS` of 3, three stars rank 1st, two 2nd
        // and one 3rd.
        const int ranking = RoundSaveData::MAX_STARS + 1 - SavedStars();
        // The podium's data is filled in before the loading screen is told to go there.
        TrophySceneManager::SetupInfo(*round, ranking, RaceManager::Instance().Racers, /*isMultiplayer=*/false);
    }
    UI().LoadingScreen->Open(toPodium, !PlayerReceivedRewardedAdReward());
    // Cleared after the line above has read it; the other way round, a watched ad would not spare
    // the interstitial.
    ResetRewardedAd();
}

void UIsingleplayerRaceResults::Retry() {
    UI().RaceLoadingScreen->Open(false, [this] {
        if (!PlayerReceivedRewardedAdReward()) AdsManager::TryShowInterstitial();
    });
}

void UIsingleplayerRaceResults::BuySkip() {
    Booster& skip = *UIskipRoundButton::SkipBooster();
    // The stars are tested first, so no coins are taken for a round that already has some. If the
    // player cannot pay, the screen stays as it was, with its buttons live.
    if (SavedStars() > 0 || !profile().TrySpend(skip.price, CurrencyType::coins)) return;
    buttonsEnabled = false;
    skip.quantity += skip.amountPerPurchase;
    // Leaves with neither podium nor interstitial.
    UI().LoadingScreen->Open(false, false);
    UI().modeMenu->singleplayerMenu->levelMap->SkipRoundOnEnable();
}
