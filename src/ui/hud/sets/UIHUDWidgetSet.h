#pragma once

#include <memory>

#include "core/CoreFwd.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"
#include "race/RaceFwd.h"
#include "track/TrackFwd.h"

/// Base of the live race information of one round mode. The race events below reach it only while it is open.
class UIHUDWidgetSet : public Component {
public:
    /// For the local player in the current round; it stays hidden when either is missing.
    void Open();
    void Close();
    /// Ends its refreshes, and leaves it showing.
    virtual void Stop() { StopAllRoutines(); }
    [[nodiscard]] bool IsOpen() const { return racer != nullptr; }

    virtual void OnCompleteLap() {}
    virtual void OnPickupItem(const TrackItemInfo&) {}
    virtual void OnRacerFinishedRace() {}
    virtual void OnPlayerCrossedFinishline() {}

protected:
    /// Not a whole tenth, so that the hundredths keep spinning.
    static constexpr float TIME_REFRESH_SECONDS = 0.09f;

    /// Fills the widgets and starts their refreshes.
    virtual void OnOpen() = 0;

    /// Calls `refresh` now, and then every so many seconds of game time until `Stop`.
    RoutineHandle RefreshEvery(float seconds, Callback refresh);
    void ShowLap(Label& label) const;
    static void ShowTime(Label& label, float seconds);

    std::shared_ptr<const Racer> racer;
    std::shared_ptr<const Round> round;
};
