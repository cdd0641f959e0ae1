/*
 * Copies the held state of the keys into the player's controls on each update, so a released key
 * also releases its control.
 */
#include "karts/control/DebugLocalInputController.h"

#include "engine/input/Input.h"
#include "karts/control/PlayerInputLocal.h"

void DebugLocalInputController::Update() {
    playerInput.AccelButton = Input::IsHeld(Key::Up) ? 1.0f : 0.0f;
    playerInput.BrakeButton = Input::IsHeld(Key::Down) ? 1.0f : 0.0f;
    playerInput.SteerLeftButton = Input::IsHeld(Key::Left);
    playerInput.SteerRightButton = Input::IsHeld(Key::Right);
    // Asks for the press, not the hold.
    if (Input::WasPressed(Key::LeftShift)) playerInput.OnActionButton();
}
