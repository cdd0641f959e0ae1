/*
 * Leaves the race behind an opaque card: the fade in ends in LeaveRace, which exits, holds the
 * card for a second and fades it out.
 */
#include "ui/screens/UIRaceExitingScreen.h"

#include "core/GameManager.h"
#include "engine/scene/Time.h"

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float HOLD_SECONDS = 1.0f;
constexpr float FADE_OUT_DELAY = 0.25f;

}  // namespace

void UIRaceExitingScreen::Open(bool showTrophySequence, bool showInterstitial, Callback OnComplete) {
    FadeIn(FADE_SECONDS, [=, this] { StartRoutine(LeaveRace(showTrophySequence, showInterstitial, OnComplete)); });
}

void UIRaceExitingScreen::Close() {
    FadeOut(FADE_OUT_DELAY, FADE_SECONDS);
}

Routine UIRaceExitingScreen::LeaveRace(bool showTrophySequence, bool showInterstitial, Callback OnComplete) {
    game().ExitRace(showTrophySequence, showInterstitial);
    // Set before the callback, so that OnComplete already runs at normal speed after a paused
    // race.
    Time::SetTimeScale(1.0f);
    Invoke(OnComplete);
    co_await WaitForSecondsRealtime{HOLD_SECONDS};
    Close();
}
