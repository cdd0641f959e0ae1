/*
 * Passes the follower's steering through a queue, so that the keys answer the road as it was about
 * 0.2 seconds ago.
 */
#include "playtest/drivers/CasualDriver.h"

#include "core/profile/PlayerSettings.h"
#include "engine/input/Input.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"

namespace {

constexpr float REACTION_TIME = 0.2f;  // seconds

}  // namespace

void CasualDriver::Drive(const VehicleDynamicsPlayer& kart, float seconds) {
    // With the controls of a new install the kart accelerates by itself.
    const ControlScheme scheme = PlayerSettings::Local()->panel.controlsState;
    Input::Feed::SetKey(Key::Up, scheme == ControlScheme::ProTilt || scheme == ControlScheme::ProTouch);

    unheeded.push_back(follower.Look(kart).steering);
    // At 60 frames a second the first 12 calls only queue, and the 13th acts on the first.
    if (std::ssize(unheeded) <= Math::RoundToInt(REACTION_TIME / seconds)) return;
    HoldSteeringKey(tapper.Tap(kart, unheeded.front(), seconds));
    unheeded.pop_front();
}
