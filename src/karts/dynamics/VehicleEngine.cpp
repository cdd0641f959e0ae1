/*
 * Turns pedals into a throttle position once a frame, and revs and throttle into axle torque
 * whenever asked. The revs are not simulated here: they are set from outside through the rear
 * axle's rate, and in turn decide the torque and the limiter. Sound and exhaust merely follow this
 * state.
 */
#include "karts/dynamics/VehicleEngine.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "karts/control/VehicleController.h"
#include "karts/dynamics/VehicleBase.h"
#include "karts/effects/ParticleEffectFactory.h"
#include "karts/sound/EngineSoundSystem.h"
#include "race/RaceManager.h"

namespace {

constexpr float RPM_PER_RADIAN_A_SECOND = 60.0f / (2.0f * Math::PI);
constexpr float THROTTLE_OPENING_RATE = 30.0f;  // a second
constexpr float RPM_PER_TORQUE_CURVE_STEP = 1000.0f;

}  // namespace

void VehicleEngine::Declare(Fields& fields) {
    fields.Require("torqueCurve", torqueCurve);
    fields.Add("torqueMultiplier", torqueMultiplier);
    fields.Add("gearRatio", gearRatio);
    fields.Add("idleRPM", idleRPM);
    fields.Add("maxRPM", maxRPM);
    fields.Add("idleCreep", idleCreep);
}

void VehicleEngine::Start() {
    vehicleController = gameObject().GetComponentInParent<VehicleController>();
    engineSound = GetComponent<EngineSoundSystem>();
    if (engineSound) engineSound->Play();
}

float VehicleEngine::GetCurrentTorque() const {
    if (vehicleController->input().Neutral || RPM >= maxRPM) return 0.0f;
    // The curve counts in thousands, so 7000 RPM reads it at 7.
    return torqueCurve.Evaluate(RPM / RPM_PER_TORQUE_CURVE_STEP) * torqueMultiplier;
}

float VehicleEngine::DriveTorque() const {
    return GetCurrentTorque() * gearRatio * throttlePosition * turboMultiplier;
}

void VehicleEngine::SetWheelRotationRate(float wheelRotationRate) {
    // At a ratio of 7, an axle turning at 100 radians a second gives about 6685 RPM. Standing
    // still or rolling backwards gives `idleRPM`. The upper clamp lands exactly on `maxRPM`, which
    // is why the limiter tests use >=.
    RPM = Math::Clamp(gearRatio * wheelRotationRate * RPM_PER_RADIAN_A_SECOND, idleRPM, maxRPM);
}

void VehicleEngine::CreateParticleEmitter(std::string_view name) {
    // An online kart's engine is an object of its own, beside the model that has the exhaust.
    const auto kart = gameObject().GetComponentInParent<VehicleBase>();
    particles = ParticleEffectFactory::CreateParticleSystem(kart ? kart->transform() : transform(), name,
                                                            "Exhaust_Emitter", true);
}

void VehicleEngine::Update() {
    const VehicleInput& controls = vehicleController->input();
    WorkThrottle(controls);

    const bool accelerating = controls.AccelButton > 0.0f;
    // Acts only on a change, so a running effect is not started again each frame.
    if (particles && particles->isPlaying() != accelerating) accelerating ? particles->Play() : particles->Stop();
    if (engineSound) {
        engineSound->SetRPM(RPM);
        engineSound->SetOnOffBlend(throttlePosition);
    }
}

void VehicleEngine::WorkThrottle(const VehicleInput& controls) {
    if (controls.AccelButton <= 0.0f) {
        const float resting = controls.Neutral ? 0.0f : idleCreep;
        throttlePosition = controls.BrakeButton > 0.0f ? -controls.BrakeButton : resting;
    } else if (RPM >= maxRPM) {
        // The torque is already 0 at these revs; this makes the throttle reopen from -1, by 0.5 a
        // frame at 60 Hz.
        throttlePosition = -1.0f;
        if (engineSound) engineSound->PlayRevLimiterPop();
    } else {
        throttlePosition += THROTTLE_OPENING_RATE * RaceManager::DeltaTime();
        if (throttlePosition > controls.AccelButton) {
            // Once past the pedal, the throttle settles between creep and full: half a pedal with
            // a creep of 0.3 gives 0.65, less any brake.
            throttlePosition = Math::Lerp(idleCreep, 1.0f, controls.AccelButton) - controls.BrakeButton;
        }
    }
}
