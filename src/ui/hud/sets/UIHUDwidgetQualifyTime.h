#pragma once

#include "ui/hud/sets/HudObjective.h"
#include "ui/hud/sets/UIHUDWidgetSet.h"

/// A race for a total time. An objective greys as the clock reaches it.
class UIHUDwidgetQualifyTime : public UIHUDWidgetSet {
public:
    void Declare(Fields& fields) override;
    void OnCompleteLap() override { ShowLap(*lapsLabel); }

    Handle<Label> lapsLabel, timeLabel;
    StarObjectives<> objectives;

private:
    void OnOpen() override;
    void CheckObjectives();
};
