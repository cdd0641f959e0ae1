#pragma once

#include <string_view>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "karts/KartsFwd.h"

class ParticleSystem;

/// The engine of the player's kart: pedals to throttle, revs from the rear axle, torque from the revs.
class VehicleEngine : public Component {
public:
    void Declare(Fields& fields) override;

    /// What the engine could give at its present revs: nothing in neutral or on the limiter.
    [[nodiscard]] float GetCurrentTorque() const;
    /// At the rear axle, N·m; negative while the engine brakes.
    [[nodiscard]] float DriveTorque() const;
    /// Radians a second, of the rear axle.
    void SetWheelRotationRate(float wheelRotationRate);
    /// Replaces the exhaust smoke by the effect of that name.
    void CreateParticleEmitter(std::string_view name);

    Curve torqueCurve;  ///< over thousands of RPM
    float torqueMultiplier = 50.0f;
    float gearRatio = 7.0f;
    float idleRPM = 800.0f;
    float maxRPM = 14000.0f;
    float idleCreep = 0.3f;  ///< the throttle with no pedal pressed
    float RPM = 0.0f;
    float throttlePosition = 0.0f;  ///< from -1, full engine braking, to 1
    float turboMultiplier = 1.0f;
    Handle<EngineSoundSystem> engineSound;  ///< may be empty

private:
    void Start() override;
    void Update() override;

    void WorkThrottle(const VehicleInput& controls);

    Handle<ParticleSystem> particles;
    Handle<VehicleController> vehicleController;
};
