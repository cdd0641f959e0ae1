/*
 * Runs the start countdown in one of two ways: CountDown keeps its own time, or
 * SetCountdownTimeRemaining supplies it from outside. Both end in ShowDigit, which reacts only to
 * a change of digit. SetToReady must come first, as it activates the object and picks the way;
 * SetToGo ends the count, plays the burst and hides the object again.
 */
#include "ui/hud/UIHUDreadyGo.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioController.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"

namespace {

constexpr float FIRST_DIGIT_DELAY = 1.0f;
constexpr float DIGIT_SECONDS = 0.8f;
constexpr float DIGIT_POP_SCALE = 1.6f;
constexpr float DIGIT_POP_SECONDS = 0.25f;

constexpr float GO_FADE_SECONDS = 0.5f;
constexpr float GO_GROW_SECONDS = 1.0f;
constexpr float GO_SCALE = 5.0f;
constexpr std::string_view GO = "GO!";

// Rounds up to the next digit: 2.4 seconds left gives "3" and 0.5 gives "1", as do zero and less.
// Above 3 there is no digit yet.
std::string_view DigitFor(float secondsLeft) {
    if (secondsLeft <= 1.0f) return "1";
    if (secondsLeft <= 2.0f) return "2";
    return secondsLeft <= 3.0f ? "3" : "";
}

void PlayIfNamed(const std::string& sound) {
    if (!sound.empty()) AudioController::Play(sound);
}

}  // namespace

void UIHUDreadyGo::Declare(Fields& fields) {
    fields.Require("mainLabel", mainLabel);
    fields.Require("animatedGoLabel", animatedGoLabel);
    fields.Add("digitSound", digitSound);
    fields.Add("goSound", goSound);
}

void UIHUDreadyGo::Clear() {
    counting = false;
    countdown.Stop();
    // A fade left running would go on to hide the object through its completion callback, in the
    // middle of a new countdown.
    KillTweens();
    mainLabel->SetText("");
    animatedGoLabel->gameObject().SetActive(false);
    // The HUD clears its countdown behind the loading card, so the start itself draws no new letters.
    mainLabel->Prepare(GO);
    animatedGoLabel->Prepare(GO);
}

void UIHUDreadyGo::SetToReady(bool automatic) {
    // A pause on the grid has held the count just as long as the start.
    if (counting && automatic == autoCountdown) return;

    // Reached for a first request or a change of kind, so any older count is dropped before this
    // one starts.
    Clear();
    gameObject().SetActive(true);
    counting = true;
    autoCountdown = automatic;
    if (automatic) countdown = StartRoutine(CountDown());
}

Routine UIHUDreadyGo::CountDown() {
    co_await WaitForSeconds{FIRST_DIGIT_DELAY};
    // The digits come 1.0, 1.8 and 2.6 seconds after the start. "GO!" is not timed here but waits
    // for SetToGo.
    ShowDigit("3");
    co_await WaitForSeconds{DIGIT_SECONDS};
    ShowDigit("2");
    co_await WaitForSeconds{DIGIT_SECONDS};
    ShowDigit("1");
}

void UIHUDreadyGo::SetCountdownTimeRemaining(float timeInSeconds) {
    if (!autoCountdown) ShowDigit(DigitFor(timeInSeconds));
}

void UIHUDreadyGo::ShowDigit(std::string_view digit) {
    // The outside time may arrive far more often than the digit changes; this keeps the sound and
    // the pop to once per digit.
    if (mainLabel->text() == digit) return;
    mainLabel->SetText(digit);
    if (digit.empty()) return;

    PlayIfNamed(digitSound);
    mainLabel->transform().SetLocalScale(Vector3::ONE * DIGIT_POP_SCALE);
    Tweens::Scale(mainLabel->transform(), 1.0f, DIGIT_POP_SECONDS).SetEase(Ease::OutBack);
}

void UIHUDreadyGo::SetToGo() {
    // Also clears the counting flag, so the next SetToReady starts afresh.
    Clear();
    PlayIfNamed(goSound);
    mainLabel->SetText(GO);

    Label& burst = *animatedGoLabel;
    burst.SetText(mainLabel->text());
    burst.SetAlpha(1.0f);
    burst.transform().SetLocalScale(Vector3::ONE);
    burst.transform().SetLocalPosition(Vector3::ZERO);
    burst.gameObject().SetActive(true);
    // The fade ends at 0.5 seconds and hides the whole object, main label included, while the
    // burst is still growing: by then it has reached about scale 4 of 5.
    Tweens::Fade(burst, 0.0f, GO_FADE_SECONDS).SetEase(Ease::OutQuad).OnComplete([this] {
        gameObject().SetActive(false);
    });
    Tweens::Scale(burst.transform(), GO_SCALE, GO_GROW_SECONDS).SetEase(Ease::OutQuad);
}

void UIHUDreadyGo::KillTweens() const {
    Tweens::Kill(*animatedGoLabel);
    Tweens::Kill(animatedGoLabel->transform());
}
