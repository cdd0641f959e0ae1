/*
 * Opens and closes a round's live display, and gives derived sets their timed refreshes and their
 * lap and time texts. `Open` sets `racer` and `round` before it calls `OnOpen`, which may
 * therefore use both. `Close` stops the routines before it clears them, because refresh callbacks
 * read through these pointers.
 */
#include "ui/hud/sets/UIHUDWidgetSet.h"

#include <fmt/core.h>

#include "core/rounds/Round.h"
#include "core/util/floatExtensions.h"
#include "engine/widgets/Label.h"
#include "race/RaceManager.h"

namespace {

Routine Repeat(float seconds, Callback call) {
    // By a schedule: waits that were each rounded up to a frame would come to whole tenths after all.
    for (double due = Time::time() + seconds;; due += seconds) {
        call();
        // A late call shortens the next wait: due at 0.09 s but run at 0.10, it waits 0.08 to meet
        // 0.18.
        co_await WaitForSeconds{static_cast<float>(due - Time::time())};
    }
}

}  // namespace

void UIHUDWidgetSet::Open() {
    Close();
    const RaceManager& race = RaceManager::Instance();
    if (!race.LocalPlayer || !race.currentRoundInfo) return;
    racer = race.LocalPlayer;
    round = race.currentRoundInfo;
    gameObject().SetActive(true);
    OnOpen();
}

void UIHUDWidgetSet::Close() {
    Stop();
    gameObject().SetActive(false);
    racer = nullptr;
    round = nullptr;
}

RoutineHandle UIHUDWidgetSet::RefreshEvery(float seconds, Callback refresh) {
    return StartRoutine(Repeat(seconds, std::move(refresh)));
}

void UIHUDWidgetSet::ShowLap(Label& label) const {
    const int laps = round->numberOfLaps;
    // Of 3 laps, a `CurrentLap` of 0 shows as 1, and 4 shows as 3.
    label.SetText(fmt::format("LAP {} OF {}", Math::Clamp(racer->CurrentLap, 1, laps), laps));
}

void UIHUDWidgetSet::ShowTime(Label& label, float seconds) {
    label.SetText(floatExtensions::FormatTimeWithDecimals(seconds));
}
