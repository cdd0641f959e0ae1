/*
 * Turns the follower's wish into controls each frame: tilt if the scheme steers that way, tapped
 * keys if not, then the pedal keys and any powerup.
 */
#include "playtest/drivers/ExpertDriver.h"

#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"

namespace {

constexpr float WORTH_BRAKING = 1.0f;  // m/s over the limit; for less it only lifts

/// Leans the device as far as gives that share of full lock.
void TiltFor(float steering) {
    constexpr int HALVINGS = 12;
    const GameManager& game = *GameManager::Instance();
    const float gain = game.playerSettings.panel.steeringSensitivity * game.deviceInputSensitivity;
    float low = 0.0f, high = 1.0f;
    for (int i = 0; i < HALVINGS; ++i) {
        // Bisection, which needs a response that rises with the lean. Twelve halvings settle it to
        // 1/4096; a steering out of reach ends close to a full lean.
        const float lean = (low + high) / 2;
        (gain * lean * game.deviceInputCurve.Evaluate(lean) < std::abs(steering) ? low : high) = lean;
    }
    // The two parts make a vector of length one, as gravity alone would on a tilted device.
    Input::Feed::SetAcceleration(Vector3{Math::Sign(steering) * low, -std::sqrt(1.0f - low * low), 0.0f});
}

}  // namespace

void ExpertDriver::Drive(const VehicleDynamicsPlayer& kart, float seconds) {
    const LineFollower::Wish wish = follower.Look(kart);
    const ControlScheme scheme = PlayerSettings::Local()->panel.controlsState;
    if (scheme == ControlScheme::ProTilt || scheme == ControlScheme::Tilt) {
        TiltFor(wish.steering);
    } else {
        HoldSteeringKey(tapper.Tap(kart, wish.steering, seconds));
    }
    Input::Feed::SetKey(Key::Up, kart.Speed() < wish.speedLimit);
    // Between the limit and 1 m/s above it neither pedal is held, which keeps the kart from
    // flicking between the two.
    Input::Feed::SetKey(Key::Down, kart.Speed() > wish.speedLimit + WORTH_BRAKING);
    FirePowerups(kart);
}
