/*
 * Moves its object from where a journey began towards the target's last seen position, restarting
 * whenever the target has moved.
 */
#include "menus/shop/stage/Follow.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace {

constexpr float JOURNEY_SECONDS = 6.0f;

}  // namespace

void Follow::Declare(Fields& fields) {
    fields.Require("target", target);
}

void Follow::Activate() {
    SetEnabled(true);
    // Enabling does nothing for a follower already enabled, so the journey is restarted explicitly
    // from the present position.
    SetOut();
}

void Follow::SetOut() {
    origin = transform().position();
    targetLastPos = target->position();
    elapsed = 0.0f;
}

void Follow::Update() {
    // A target that moves in each frame restarts the journey each time, so a frame of 1/60 s
    // covers 1/360 of the remaining gap.
    if (target->position() != targetLastPos) SetOut();
    elapsed += Time::unscaledDeltaTime();
    transform().SetPosition(Math::Lerp(origin, targetLastPos, elapsed / JOURNEY_SECONDS));
}
