/*
 * Shows the lap, lap time, position and place objectives of a race. Time and position are polled
 * by two routines, while laps and objectives change on race events. `OnOpen` resets the count of
 * finishers before it refreshes the objectives, because `IsWithinReach` compares places with that
 * count.
 */
#include "ui/hud/sets/UIHUDwidgetConventional.h"

#include "core/rounds/Round.h"
#include "core/util/IntExtensionsMethods.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "race/Racer.h"

namespace {
constexpr float POSITION_REFRESH_SECONDS = 0.2f;
}

void UIHUDwidgetConventional::Declare(Fields& fields) {
    fields.Require("lapsLabel", lapsLabel);
    fields.Require("timeLabel", timeLabel);
    fields.Require("posLabel", posLabel);
    fields.Require("posSuffixLabel", posSuffixLabel);
    fields.Require("objectives", objectives);
    fields.Add("hiddenAtFinish", hiddenAtFinish);
}

void UIHUDwidgetConventional::OnOpen() {
    // Crossing the finish line hides these, so a set that is opened again has to bring them back.
    ShowRunningDisplays(true);
    RefreshEvery(TIME_REFRESH_SECONDS, [this] { ShowTime(*timeLabel, racer->CurrentLapTime); });
    RefreshEvery(POSITION_REFRESH_SECONDS, [this] { RefreshPosition(); });
    ShowLap(*lapsLabel);
    racersFinished = 0;
    RefreshObjectives();
}

void UIHUDwidgetConventional::OnRacerFinishedRace() {
    ++racersFinished;
    RefreshObjectives();
}

void UIHUDwidgetConventional::RefreshPosition() {
    posLabel->SetText(std::to_string(racer->racePosition));
    posSuffixLabel->SetText(IntExtensionsMethods::ToSuffix(racer->racePosition));
}

void UIHUDwidgetConventional::RefreshObjectives() {
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        // Other modes keep seconds or coins in these floats; a place must be whole for its suffix
        // and its comparison.
        const int place = Math::ToInt(round->starObjectives[i]);
        objectives[i].label->SetText(std::to_string(place) + IntExtensionsMethods::ToSuffix(place));
        // Third place stays gold with two racers finished, as 2 < 3, and greys with the third.
        objectives[i].SetGold(IsWithinReach(place));
    }
}

void UIHUDwidgetConventional::ShowRunningDisplays(bool shown) const {
    for (const auto& display : hiddenAtFinish) display->SetActive(shown);
}
