#pragma once

#include "ui/hud/sets/HudObjective.h"
#include "ui/hud/sets/UIHUDWidgetSet.h"

/// A race for places: lap, lap time and position. An objective greys once its place has been taken.
class UIHUDwidgetConventional : public UIHUDWidgetSet {
public:
    void Declare(Fields& fields) override;
    void OnCompleteLap() override { ShowLap(*lapsLabel); }
    void OnRacerFinishedRace() override;
    void OnPlayerCrossedFinishline() override { ShowRunningDisplays(false); }

    Handle<Label> lapsLabel, timeLabel, posLabel, posSuffixLabel;
    StarObjectives<> objectives;
    /// They leave the finish to the position: the lap clock is back at zero, and the place just won counts as taken.
    std::vector<Handle<GameObject>> hiddenAtFinish;

protected:
    [[nodiscard]] virtual bool IsWithinReach(int place) const { return racersFinished < place; }

private:
    void OnOpen() override;
    void RefreshPosition();
    void RefreshObjectives();
    void ShowRunningDisplays(bool shown) const;

    int racersFinished = 0;
};
