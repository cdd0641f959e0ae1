#pragma once

#include <optional>

#include "core/profile/PanelSettings.h"
#include "karts/control/DebugLocalInputController.h"
#include "karts/control/VehicleInput.h"

/// The player's controls: the race HUD works the pedals and buttons, and tilt or the buttons turn the wheel.
class PlayerInputLocal : public VehicleInput {
public:
    /// How fast the buttons turn the wheel: steering a second, at a sensitivity of 1.
    static constexpr float SteeringRateAttack = 1.0f;
    static constexpr float SteeringRateRelease = 2.0f;
    static constexpr float SteeringRateCounterSteer = 4.0f;

    PlayerInputLocal(Handle<Transform> transform, Handle<VehicleRaceLogic> logic, Handle<VehicleBase> vehicle);

    void UpdateInput(float deltaTime) override;
    void RefreshInputControls() override;
    void OnActionButton() override;

private:
    /// `travel` is the time passed multiplied by the sensitivity.
    [[nodiscard]] float SteeringFromButtons(float travel) const;

    ControlScheme inputControls = ControlScheme::ProTilt;
    std::optional<DebugLocalInputController> debugInputController;  ///< only where there is no race HUD
};
