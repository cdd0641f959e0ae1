/*
 * Gathers the local player's controls each frame and derives the steering angle from them. The
 * debug keys, where they are in use, and the race HUD go first, so that the steering is worked out
 * from this frame's buttons. Tilt sets the angle outright, while the buttons move it on from its
 * last value, and both pass through the same clamp.
 */
#include "karts/control/PlayerInputLocal.h"

#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "karts/dynamics/VehicleBase.h"
#include "platform/device/DeviceProfile.h"
#include "ui/UImanager.h"
#include "ui/hud/UIRacingHUD.h"

namespace {

/// Null where there is no interface to choose them in.
const PanelSettings* PlayersSettings() {
    const auto game = GameManager::Instance();
    return game && UImanager::Instance() ? &game->playerSettings.panel : nullptr;
}

float SteeringFromTilt(float sensitivity) {
    const auto game = GameManager::Instance();
    if (!game) return Input::acceleration().x * VehicleInput::MaxSteeringAngle;
    const float lean = Math::Clamp(Input::acceleration().x, -1.0f, 1.0f);
    // The curve is read at the size of the lean and `lean` supplies the sign, so both sides
    // respond alike.
    return sensitivity * lean * game->deviceInputSensitivity * game->deviceInputCurve.Evaluate(std::abs(lean)) *
           VehicleInput::MaxSteeringAngle;
}

}  // namespace

PlayerInputLocal::PlayerInputLocal(Handle<Transform> transform, Handle<VehicleRaceLogic> logic,
                                   Handle<VehicleBase> vehicle)
    : VehicleInput(std::move(transform), std::move(logic), std::move(vehicle)) {
    if (UIRacingHUD::Instance()) {
        // Named in full because a virtual call made in a constructor does not reach a derived
        // class's override.
        PlayerInputLocal::RefreshInputControls();
    } else {
        debugInputController.emplace(*this);
    }
}

void PlayerInputLocal::RefreshInputControls() {
    // Without settings the current scheme stays in force.
    if (const PanelSettings* settings = PlayersSettings()) inputControls = settings->controlsState;
}

void PlayerInputLocal::OnActionButton() {
    vehicle->OnActionButton();
}

void PlayerInputLocal::UpdateInput(float deltaTime) {
    if (debugInputController) debugInputController->Update();
    if (const Handle<UIRacingHUD> hud = UIRacingHUD::Instance()) hud->UpdateInput(*this);

    const PanelSettings* settings = PlayersSettings();
    const float sensitivity = settings ? settings->steeringSensitivity : 1.0f;
    const bool byTilt = (inputControls == ControlScheme::ProTilt || inputControls == ControlScheme::Tilt) &&
                        !DeviceProfile::Current().isEditor;
    const float angle = byTilt ? SteeringFromTilt(sensitivity) : SteeringFromButtons(sensitivity * deltaTime);
    SteeringAngle = Math::Clamp(angle, -MaxSteeringAngle, MaxSteeringAngle);
}

float PlayerInputLocal::SteeringFromButtons(float travel) const {
    if (!SteerLeftButton && !SteerRightButton) {
        return Math::MoveTowards(SteeringAngle, 0.0f, SteeringRateRelease * travel);
    }
    // Left wins when both are held.
    const float direction = SteerLeftButton ? -1.0f : 1.0f;
    // With left held at an angle of 0.2 the product is -0.2, so the wheel comes back at 4 a
    // second; once past the centre it goes on at 1.
    const float rate = SteeringAngle * direction > 0.0f ? SteeringRateAttack : SteeringRateCounterSteer;
    return SteeringAngle + direction * rate * travel;
}
