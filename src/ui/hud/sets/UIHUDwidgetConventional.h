#pragma once

#include "ui/hud/sets/HudObjective.h"
#include "ui/hud/sets/UIHUDWidgetSet.h"

/// A race for places: lap, lap time and position. An objective greys once its place has been taken.
class UIHUDwidgetConventional : public UIHUDWidgetSet {
public:
    void Declare(Fields& fields) override;
    void OnCompleteLap() override { ShowLap(*lapsLabel); }
    void OnRacerFinishedRace() override;

    Handle<Label> lapsLabel, timeLabel, posLabel, posSuffixLabel;
    StarObjectives<> objectives;

protected:
    [[nodiscard]] virtual bool IsWithinReach(int place) const { return racersFinished < place; }

private:
    void OnOpen() override;
    void RefreshPosition();
    void RefreshObjectives();

    int racersFinished = 0;
};
