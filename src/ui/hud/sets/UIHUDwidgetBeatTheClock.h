#pragma once

#include "ui/hud/sets/HudObjective.h"
#include "ui/hud/sets/UIHUDWidgetSet.h"

/// A race against a stopwatch whose needle goes round once. Each star is lost as the needle passes it.
class UIHUDwidgetBeatTheClock : public UIHUDWidgetSet {
public:
    struct Star : HudObjective {
        Handle<Transform> RotObj;   ///< an arm from the dial's centre
        Handle<Transform> sprites;  ///< at the end of that arm

        void Declare(Fields& fields);
    };

    void Declare(Fields& fields) override;
    void OnPickupItem(const TrackItemInfo& item) override;

    Handle<Transform> clock, needle;
    StarObjectives<Star> stars;

private:
    void OnOpen() override;
    void Update() override;
    void ResetDial();
    /// The needle's turn after so many seconds of the race.
    [[nodiscard]] Quaternion TurnAfter(float seconds) const;

    float totalTimeToDegrees = 0.0f;  ///< the needle's rate, in degrees a second
};
