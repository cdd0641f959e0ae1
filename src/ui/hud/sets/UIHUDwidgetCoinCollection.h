#pragma once

#include "ui/hud/sets/HudObjective.h"
#include "ui/hud/sets/UIHUDWidgetSet.h"

/// A hunt for coins: the time left, and a meter that climbs past a mark for each star.
class UIHUDwidgetCoinCollection : public UIHUDWidgetSet {
public:
    struct Objective : HudObjective {
        Handle<Transform> trans;  ///< of its mark on the meter

        void Declare(Fields& fields);
    };

    void Declare(Fields& fields) override;
    void OnPickupItem(const TrackItemInfo& item) override;

    Handle<ProgressBar> meter;
    Handle<Label> timeLabel;
    StarObjectives<Objective> objectives;

private:
    void OnOpen() override;
    void RefreshMeter();
    /// How far up the meter that many coins reach, 0..1.
    [[nodiscard]] float MeterShare(float coins) const;
};
