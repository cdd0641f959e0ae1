/*
 * Turns finger movement into a spin speed, applies it once a frame and lets it decay. Touches
 * count only while enableOrbitInput is set, but the coasting goes on without it.
 */
#include "menus/shop/stage/SpinCarNGUI.h"

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"

void SpinCarNGUI::Declare(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("smoothTime", smoothTime);
}

void SpinCarNGUI::Stop() {
    enableOrbitInput = false;
    velo = 0.0f;
}

void SpinCarNGUI::Reset(bool enabled) {
    Stop();
    transform().SetLocalRotation({});
    SetEnabled(enabled);
}

void SpinCarNGUI::LateUpdate() {
    const float dt = Time::deltaTime();
    if (enableOrbitInput && !Input::touches().empty()) {
        const float x = Input::touches().front().position.x;
        // The first frame of a touch has no earlier position and adds nothing. With the default
        // values at 60 frames a second, half a screen adds 10/60 degrees a frame, and the decay of
        // 2/60 a frame makes that 5 degrees in all.
        velo += speed * dt * (x - lastTouchX.value_or(x)) / (Screen::size().x / 2.0f);
        lastTouchX = x;
    } else {
        // Forgotten on release, or the next touch would count the distance between the two fingers
        // as a swipe.
        lastTouchX.reset();
    }
    if (velo != 0.0f) transform().Rotate(Quaternion::Euler(0.0f, -velo, 0.0f));
    velo = Math::Lerp(velo, 0.0f, dt * smoothTime);
}
