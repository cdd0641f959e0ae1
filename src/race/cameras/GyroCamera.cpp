/*
 * Sets its roll to the negated device roll each frame; ChaseCam::GetDeviceRoll reads it back.
 */
#include "race/cameras/GyroCamera.h"

#include "engine/input/Input.h"

void GyroCamera::Update() {
    transform().SetLocalEulerAngles({0.0f, 0.0f, -Input::deviceRoll()});
}
