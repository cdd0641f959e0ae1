#pragma once

#include "engine/math/Color.h"
#include "ui/hud/sets/UIHUDWidgetSet.h"

/// Lap times: the current, the previous and the best. The large clock holds each finished lap for a moment, in a
/// colour that says whether it was the best.
class UIHUDwidgetPracticeLaps : public UIHUDWidgetSet {
public:
    void Declare(Fields& fields) override;
    void Stop() override;
    void OnCompleteLap() override;

    Color normalLapColor = Color::WHITE;
    Color newBestLapColor{0.0f, 1.0f, 0.0f};
    Color notBestLapColor{1.0f, 0.0f, 0.0f};
    float previousLapHoldTime = 3.0f;  ///< seconds
    Handle<Label> lapsLabel, timeLabel, lapDisplay, prevDisplay, bestDisplay;

private:
    void OnOpen() override;
    void RefreshLiveTimes();
    void RefreshLapResults();

    RoutineHandle hold;
};
