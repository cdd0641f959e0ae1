/*
 * Counts up the total race time and greys each objective once that time reaches its limit. Clock
 * and objectives are polled by separate routines, while the lap label changes on opening and on
 * completed laps.
 */
#include "ui/hud/sets/UIHUDwidgetQualifyTime.h"

#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "race/Racer.h"

namespace {
constexpr float OBJECTIVE_CHECK_SECONDS = 0.1f;
}

void UIHUDwidgetQualifyTime::Declare(Fields& fields) {
    fields.Require("lapsLabel", lapsLabel);
    fields.Require("timeLabel", timeLabel);
    fields.Require("objectives", objectives);
}

void UIHUDwidgetQualifyTime::OnOpen() {
    RefreshEvery(TIME_REFRESH_SECONDS, [this] { ShowTime(*timeLabel, racer->TotalRaceTime); });
    RefreshEvery(OBJECTIVE_CHECK_SECONDS, [this] { CheckObjectives(); });
    ShowLap(*lapsLabel);
    for (std::size_t i = 0; i < objectives.size(); ++i) ShowTime(*objectives[i].label, round->starObjectives[i]);
}

void UIHUDwidgetQualifyTime::CheckObjectives() {
    // An objective of 60 s is gold at 59.9 and grey at exactly 60.
    for (std::size_t i = 0; i < objectives.size(); ++i)
        objectives[i].SetGold(racer->TotalRaceTime < round->starObjectives[i]);
}
