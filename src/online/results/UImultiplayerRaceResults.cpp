/*
 * Lists the racers while some are still driving, and plays the award animation once on the local
 * player's row. RefreshResults can be called again and again: it orders the racers, finds or makes
 * a row for each by hash code, and rewrites it in place. Opening and closing both clear the rows
 * and stop the routines that write to them. Leaving hands the trophy scene an order made by the
 * same rule as the list.
 */
#include "online/results/UImultiplayerRaceResults.h"

#include <algorithm>

#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/scene/loading/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "menus/podium/TrophySceneManager.h"
#include "online/race/RaceControllerMultiplayer.h"
#include "race/RaceManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "track/util/TransformExtensions.h"
#include "ui/behaviours/UIRacerResult.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/overlay/UITopLeftGroup.h"
#include "ui/screens/UIRaceExitingScreen.h"

namespace {

constexpr float SUSPENSE_SECONDS = 1.0f;
constexpr float COINS_FLY_AFTER_SECONDS = 0.2f;
constexpr float POP_SECONDS = 1.0f;

}  // namespace

// Works on its own copy of the list, so the race's order is left alone.
RacerList UImultiplayerRaceResults::InResultOrder(RacerList racers) {
    Racer::SortByProgress(racers);
    // Not by their times: only the master has any, and one who took over late has them wrong.
    std::ranges::stable_sort(racers, {}, [](const auto& racer) {
        // All who are still running share one key, and the stable sort keeps them in the order of
        // progress from the sort above.
        return racer->State == Racer::RaceState::Finished ? racer->racePosition : std::numeric_limits<int>::max();
    });
    const auto local = std::ranges::find_if(racers, &Racer::IsLocalHuman);
    if (local == racers.end()) return racers;
    // Keeps the racer at hand, since the erase makes the iterator invalid.
    const std::shared_ptr<Racer> player = *local;
    racers.erase(local);
    // Position 2 goes in at index 1. The clamp keeps the index inside the shortened list: among
    // four racers, position 0 gives index 0 and position 6 gives index 3, the end.
    racers.insert(racers.begin() + std::clamp<std::ptrdiff_t>(player->racePosition - 1, 0, std::ssize(racers)), player);
    return racers;
}

void UImultiplayerRaceResults::Declare(Fields& fields) {
    UImenu::Declare(fields);
    fields.Require("resultTemplate", resultTemplate);
    fields.Require("resultList", resultList);
    fields.Add("resultVerticalSpacing", resultVerticalSpacing);
    fields.Add("textColorPlayer", textColorPlayer);
    fields.Add("textColorOpponent", textColorOpponent);
    fields.Add("textColorRunning", textColorRunning);
    fields.Handler("OnContinueBtn", [this] { OnContinueBtn(); });
}

void UImultiplayerRaceResults::Open() {
    UI().common->ShowShopBtn(false);
    UI().common->topLeftGroup->Setup("PAUSE", false, false, false);
    // OnContinueBtn switches this off, so it has to be set again for each opening.
    buttonsEnabled = true;
    hasPerformedWinningSequence = false;
    // Comes after the flag is reset, so the next refresh builds new rows and may play the award
    // animation again.
    ClearResults();
    UImenu::Open();
    const int round = RaceManager::Instance().currentRoundInfo->roundNumber();
    AnalyticsEvent::LevelComplete(std::to_string(round), {{"mode", "multiplayer"}});
}

void UImultiplayerRaceResults::Close(bool playTransition) {
    ClearResults();
    UImenu::Close(playTransition);
}

void UImultiplayerRaceResults::ClearResults() {
    // The animations hold handles to labels in the rows, so they stop before the rows are
    // destroyed.
    StopAllRoutines();
    TransformExtensions::DestroyAllChildrenImmediate(*resultList);
    // The handles go with their rows; otherwise RowOf would search through destroyed ones.
    displayedResults.clear();
}

void UImultiplayerRaceResults::RefreshResults(const RacerList& racers) {
    for (int position = 1; const auto& racer : InResultOrder(racers)) DisplayResult(*racer, position++);
}

UIRacerResult& UImultiplayerRaceResults::RowOf(const Racer& racer) {
    // Matches the hash code that DisplayResult hands to the row, so a racer keeps one row however
    // the order changes.
    const auto row = std::ranges::find(displayedResults, racer.GetHashCode(), &UIRacerResult::GetHashCode);
    if (row != displayedResults.end()) return **row;
    return *displayedResults.emplace_back(resultTemplate->Instantiate(resultList.get())->GetComponent<UIRacerResult>());
}

void UImultiplayerRaceResults::DisplayResult(const Racer& racer, int racePosition) {
    UIRacerResult& row = RowOf(racer);
    // With the default spacing the first row stands at 0 and the third at -320. This comes before
    // the early return below, so the player's finished row still moves to its place.
    row.transform().SetLocalPosition(Vector3::UP * (-resultVerticalSpacing * static_cast<float>(racePosition - 1)));

    const bool local = racer.IsLocalHuman();
    // The player's own row is final, and its award is being counted up.
    if (local && hasPerformedWinningSequence) return;

    const bool finished = racer.State == Racer::RaceState::Finished;
    // The local player sees the position that the award is worked out from; the others see their
    // place in the list.
    const int position = local ? racer.racePosition : racePosition;
    const int award = finished ? RaceControllerMultiplayer::GetAwardAmount(position) : 0;
    const Color colour = !finished ? textColorRunning : (local ? textColorPlayer : textColorOpponent);
    row.Initialise(finished, position, Racer::GetSanitizedName(racer.Name, local), award, colour, racer.GetHashCode());
    if (finished && local) {
        // Set before the routine starts, so that later refreshes return early and neither start it
        // twice nor overwrite the label while it counts.
        hasPerformedWinningSequence = true;
        StartRoutine(WinAnimSequence(award, row.award));
    }
}

Routine UImultiplayerRaceResults::WinAnimSequence(int awardCoins, Handle<Label> awardLabel) {
    if (awardCoins <= 0) co_return;
    // Blank during the suspense, because Initialise has already been given the full award.
    awardLabel->SetText("");
    co_await WaitForSeconds{SUSPENSE_SECONDS};
    // Runs alongside this routine, so the coins start to fly 0.2 seconds into the counting.
    StartRoutine(AwardCoinsCountUpAnim(awardCoins, awardLabel));
    co_await WaitForSeconds{COINS_FLY_AFTER_SECONDS};

    // A static flag, cleared before the counter is asked to animate the coins.
    UICurrencyDisplay::ignoreChanges = false;
    UICurrencyDisplay& counter = *UI().common->currencyDisplay;
    counter.AddCurrencyAnim(counter.coinsDisplayed(), awardLabel->transform().position(), CurrencyType::coins);
}

Routine UImultiplayerRaceResults::AwardCoinsCountUpAnim(int awardCoins, Handle<Label> awardLabel) {
    // Starts from nothing, so that the elastic tween makes the label pop out.
    awardLabel->transform().SetLocalScale({});
    awardLabel->SetAlpha(1.0f);
    Tweens::Scale(awardLabel->transform(), 1.0f, POP_SECONDS).SetEase(Ease::OutElastic);
    for (int shown = 0; shown < awardCoins;) {
        // The cap makes the last step land on the award itself: for 250 in steps of 40, the label
        // goes from 240 to 250.
        shown = std::min(shown + UICurrencyDisplay::CountStep(awardCoins), awardCoins);
        awardLabel->SetText(std::to_string(shown));
        co_await WaitForSeconds{UICurrencyDisplay::COUNT_INTERVAL};
    }
}

void UImultiplayerRaceResults::OnContinueBtn() {
    // A second tap, or the back key after a tap, does nothing until the screen is opened again.
    if (!std::exchange(buttonsEnabled, false)) return;
    StopAllRoutines();
    Exit();
}

void UImultiplayerRaceResults::Exit() {
    const RaceManager& race = RaceManager::Instance();
    // The trophy scene gets its round, position and order before the loading screen opens.
    TrophySceneManager::SetupInfo(*race.currentRoundInfo, race.LocalPlayer->racePosition, InResultOrder(race.Racers),
                                  /*isMultiplayer=*/true);
    UI().LoadingScreen->Open(/*showTrophySequence=*/true, /*showInterstitial=*/true);
}
