/*
 * Fills a card with the chosen round's title, stars, reward offer, objective and boosters, and
 * slides it in from above. Open fills it before SlideIn shows it, and SlideIn undoes whatever an
 * unfinished Close has set going. Both ways of closing reset the offer and stop the tweens; only
 * Close then animates the exit. The static text helpers touch no card of their own, so the race
 * loading screen uses them for its own labels and boxes.
 */
#include "ui/screens/UIPreRacePopup.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/rounds/Round.h"
#include "core/util/IntExtensionsMethods.h"
#include "core/util/floatExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "menus/boosters/UIBoostersController.h"
#include "ui/UImanager.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/screens/UIRewardView.h"
#include "ui/screens/UIStarController.h"

namespace {

constexpr int AD_REWARD_COINS = 100;
constexpr Vector3 CARD_ENTRY{0.0f, 1900.0f, 0.0f};
constexpr Vector3 CARD_EXIT{0.0f, 2500.0f, 0.0f};
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float UNDIM_SECONDS = 0.1f;
constexpr float BOOSTER_POP_SECONDS = 0.5f;
constexpr float SECONDS_BETWEEN_BOOSTERS = 0.1f;

// Objectives are stored as floats, so 3.0 is made a whole number before it gets its suffix, as in
// "3rd".
std::string Place(float objective) {
    const int place = Math::ToInt(objective);
    return std::to_string(place) + IntExtensionsMethods::ToSuffix(place);
}

// The mode's number is the index, so the boxes must stand in the order of Round::Mode. All are
// hidden first, since the card is used again for rounds of other modes. A mode beyond the last box
// makes at() throw.
void ShowOnly(const UIPreRacePopup::Objectives& objectives, Round::Mode mode, std::string_view text) {
    for (const auto& objective : objectives) objective.container->SetActive(false);
    const UIPreRacePopup::Objective& shown = objectives.at(static_cast<size_t>(mode));
    shown.label->SetText(text);
    shown.container->SetActive(true);
}

}  // namespace

void UIPreRacePopup::Objective::Declare(Fields& fields) {
    fields.Require("container", container);
    fields.Require("label", label);
}

void UIPreRacePopup::Declare(Fields& fields) {
    fields.Require("headingLabel", headingLabel);
    fields.Require("StarController", StarController);
    fields.Require("boosters", boosters);
    fields.Require("objectives", objectives);
    fields.Require("backgroundSprite", backgroundSprite);
    fields.Require("AdRewardController", AdRewardController);
    fields.Require("centreBlock", centreBlock);
    fields.Add("boosterTransforms", boosterTransforms);
}

void UIPreRacePopup::Init() {
    boosters->Init();
    gameObject().SetActive(false);
}

void UIPreRacePopup::Open() {
    UI().common->ShowNextBtn(true);
    if (const auto round = profile().currentRound()) {
        headingLabel->SetText(GetHeadingText(*round));
        if (const auto* record = profile().CurrentRoundData()) {
            StarController->Open(record->stars(), false, ShouldShowStarsContainer(*round));
        }
        AdRewardController->Open(AD_REWARD_COINS, GameManager::prerace_rewardedAd_UnitId, "prerace_rewarded");
        RefreshObjectives(objectives, *round);
        boosters->Refresh(*round);
    }
    // Runs even without a current round, and the card then keeps the contents it had.
    SlideIn();
}

void UIPreRacePopup::SlideIn() {
    // A Close may still be under way. Its move would pull against the new one, and its completion
    // would hide the card again.
    StopSliding();
    SetInteractive(true);
    backgroundSprite->SetAlpha(0.0f);
    centreBlock->SetLocalPosition(CARD_ENTRY);
    gameObject().SetActive(true);
    Tweens::Fade(*backgroundSprite, 1.0f, SLIDE_SECONDS).SetEase(Ease::OutQuad);
    Tweens::MoveLocal(*centreBlock, {}, SLIDE_SECONDS).SetEase(Ease::OutBack);

    float delay = 0.0f;
    for (const auto& booster : boosterTransforms) {
        // Added before use, so the first booster waits too: three of them start at 0.1, 0.2 and
        // 0.3 seconds, and the last is full size at 0.8.
        delay += SECONDS_BETWEEN_BOOSTERS;
        // Shrunk at once, because the tween waits out its delay and the booster would stand at
        // full size until then.
        booster->SetLocalScale({});
        Tweens::Scale(*booster, 1.0f, BOOSTER_POP_SECONDS).SetEase(Ease::OutBack).SetDelay(delay);
    }
}

void UIPreRacePopup::Close() {
    AdRewardController->Reset();
    StopSliding();
    // The round is no longer chosen, so a booster or an offer tapped on the card's way out would be for no race.
    SetInteractive(false);
    Tweens::Fade(*backgroundSprite, 0.0f, UNDIM_SECONDS).SetEase(Ease::OutQuad);
    Tweens::MoveLocal(*centreBlock, CARD_EXIT, SLIDE_SECONDS).SetEase(Ease::OutBack).OnComplete([this] {
        gameObject().SetActive(false);
    });
}

void UIPreRacePopup::CloseWithoutTransition() {
    // A reward belongs to this showing of the popup. Kept, it would hide the offer of the next showing as soon as an
    // ad there was closed early, with nothing paid.
    AdRewardController->Reset();
    // Without this, a slide under way would go on moving the hidden card.
    StopSliding();
    gameObject().SetActive(false);
}

void UIPreRacePopup::StopSliding() {
    Tweens::Kill(*backgroundSprite);
    Tweens::Kill(*centreBlock);
    for (const auto& booster : boosterTransforms) Tweens::Kill(*booster);
}

void UIPreRacePopup::SetInteractive(bool interactive) const {
    // Without a Panel nothing happens, and the card keeps taking taps while it leaves.
    if (const auto panel = GetComponent<Panel>()) panel->interactive = interactive;
}

std::string UIPreRacePopup::GetRoundTitle(const Round& round) {
    if (round.mode == Round::Mode::PracticeLaps) return "Practice Round";
    return fmt::format("{} {}", game().roundPrefix, round.roundNumber());
}

std::string UIPreRacePopup::GetHeadingText(const Round& round) {
    if (round.mode == Round::Mode::PracticeLaps) return GetRoundTitle(round);
    return fmt::format("{} OF {}", GetRoundTitle(round), game().maxRoundPlayable);
}

bool UIPreRacePopup::ShouldShowStarsContainer(const Round& round) {
    return round.mode != Round::Mode::PracticeLaps;
}

// Picks the figure that the mode is judged by. Objectives of {5, 3, 1} read "1st,3rd,5th" in a
// conventional round, while the timed and coin modes show only the first, the mark for one star.
std::string UIPreRacePopup::GetObjectiveText(const Round& round) {
    const auto& objectives = round.starObjectives;
    switch (round.mode) {
        case Round::Mode::Conventional:
        case Round::Mode::Multiplayer:
            // The objectives go from one star up, and the card lists the places from the best down.
            return fmt::format("{},{},{}", Place(objectives[2]), Place(objectives[1]), Place(objectives[0]));
        case Round::Mode::QualifyTime:
        case Round::Mode::ObstacleCourse: return floatExtensions::FormatTimeWithDecimals(objectives[0]);
        case Round::Mode::CollectCoins: return std::to_string(Math::ToInt(objectives[0]));
        // The limit comes from the round's countdown and not from its objectives. The format drops
        // trailing zeros, so 60.0 gives "60 SEC" and 42.5 gives "42.5 SEC".
        case Round::Mode::BeatTheClock: return fmt::format("{:.7g} SEC", round.countDownTime);
        case Round::Mode::PracticeLaps: return "Practice";
    }
    // None of the modes named above gets here. A new mode needs a case in this switch and also a
    // box more in Objectives, or ShowOnly throws.
    return {};
}

void UIPreRacePopup::RefreshObjectives(const Objectives& objectives, const Round& round) {
    ShowOnly(objectives, round.mode, GetObjectiveText(round));
}

// Needs no round, since the text is the same for each multiplayer race.
void UIPreRacePopup::RefreshObjectivesMultiplayer(const Objectives& objectives) {
    ShowOnly(objectives, Round::Mode::Multiplayer, "1st!");
}
