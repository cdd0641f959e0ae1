#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// Counts "3", "2", "1" on the grid, and bursts into "GO!".
class UIHUDreadyGo : public Component {
public:
    void Declare(Fields& fields) override;

    void Clear();
    /// An automatic countdown keeps its own time, and goes on where it was when it is asked for again after a pause.
    void SetToReady(bool automatic);
    /// Ignored by an automatic countdown.
    void SetCountdownTimeRemaining(float timeInSeconds);
    void SetToGo();

    Handle<Label> mainLabel;
    Handle<Label> animatedGoLabel;  ///< a copy of "GO!" that grows and fades
    std::string digitSound, goSound;

private:
    Routine CountDown();
    void ShowDigit(std::string_view digit);
    void KillTweens() const;

    bool autoCountdown = false;
    bool counting = false;  ///< from `SetToReady` until "GO!"
    RoutineHandle countdown;
};
