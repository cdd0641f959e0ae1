/*
 * Runs the small and large clocks from one live refresh, and rewrites the lap results on opening
 * and after each lap. A finished lap with a time starts `hold`, which keeps the live refresh off
 * the large clock while that lap stands there in its result colour.
 */
#include "ui/hud/sets/UIHUDwidgetPracticeLaps.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "race/Racer.h"

namespace {
/// A longer best lap than this is no lap at all.
constexpr float LONGEST_LAP_SECONDS = 540.0f;
}  // namespace

void UIHUDwidgetPracticeLaps::Declare(Fields& fields) {
    fields.Add("normalLapColor", normalLapColor);
    fields.Add("newBestLapColor", newBestLapColor);
    fields.Add("notBestLapColor", notBestLapColor);
    fields.Add("previousLapHoldTime", previousLapHoldTime);
    fields.Require("lapsLabel", lapsLabel);
    fields.Require("timeLabel", timeLabel);
    fields.Require("lapDisplay", lapDisplay);
    fields.Require("prevDisplay", prevDisplay);
    fields.Require("bestDisplay", bestDisplay);
}

void UIHUDwidgetPracticeLaps::OnOpen() {
    RefreshEvery(TIME_REFRESH_SECONDS, [this] { RefreshLiveTimes(); });
    RefreshLapResults();
}

void UIHUDwidgetPracticeLaps::Stop() {
    UIHUDWidgetSet::Stop();
    // With the routines stopped, the callback of `hold` can no longer restore the colour.
    timeLabel->color = normalLapColor;
}

void UIHUDwidgetPracticeLaps::OnCompleteLap() {
    RefreshLapResults();
    ShowTime(*timeLabel, racer->PreviousLapTime);
    if (racer->PreviousLapTime == 0.0f) return;

    // The two are equal only when the lap just finished is the best or ties it, so `BestLapTime`
    // must be up to date before this event.
    timeLabel->color = racer->PreviousLapTime == racer->BestLapTime ? newBestLapColor : notBestLapColor;
    // The timer of an earlier lap would otherwise cut this lap's hold short.
    hold.Stop();
    hold = CallLater(previousLapHoldTime, [this] { timeLabel->color = normalLapColor; });
}

void UIHUDwidgetPracticeLaps::RefreshLiveTimes() {
    ShowTime(*lapDisplay, racer->CurrentLapTime);
    if (!hold.IsRunning()) ShowTime(*timeLabel, racer->CurrentLapTime);
}

void UIHUDwidgetPracticeLaps::RefreshLapResults() {
    ShowLap(*lapsLabel);
    ShowTime(*lapDisplay, racer->CurrentLapTime);
    ShowTime(*prevDisplay, racer->PreviousLapTime);
    ShowTime(*bestDisplay, racer->BestLapTime > LONGEST_LAP_SECONDS ? 0.0f : racer->BestLapTime);
}
