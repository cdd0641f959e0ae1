#pragma once

#include "engine/math/Curve.h"
#include "karts/dynamics/VehicleBase.h"

/// Every kart but the player's. It has no body and no tyres, only a speed along its nose and a rate of turn, so eleven
/// of them cost next to nothing. Its drift is for show.
class VehicleDynamicsBot : public VehicleBase {
public:
    void Declare(Fields& fields) override;

    [[nodiscard]] float RPM() const override;
    [[nodiscard]] Vector3 Velocity() const override { return velocity; }

    void ReDrop(Vector3 pos, Vector3 forward) override;
    void OnCollideWithWall(Vector3 correction, Vector3 trackAt, const TrackMaterial* wallMaterial) override;
    void ApplyMechanicalFailure() override;
    void ApplySpinOut(float effectTime, float timeRemaining, float steeringMultiplier, int numSpins) override;

    // The two resistances are shares of the speed lost a second. The top speed is `driveForce` over their sum.
    float airDragCoefficient = 0.1f;
    float rollingResistanceCoefficient = 12.8f;
    float driveForce = 30.0f;        ///< m/s²
    float brakesForce = 30.0f;       ///< m/s²
    float maxSpeedForSteer = 60.0f;  ///< m/s at the end of the lock curve; the higher, the less cornering costs
    Curve speedToSteeringLock;       ///< radians at full steering
    float driftMultiplier = 0.25f;
    float skidThreshold = 0.3f;  ///< the drift above which it skids
    bool effectsEnabled = false;

    Vector3 correctionVelocity;  ///< added for the next physics step alone, to keep a remote kart with its owner

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void OnCollideWithVehicle(const Transform& other, Vector3 separation) override;

    void WorkPedals(float dt);
    void Steer(float dt);
    void Shove(Vector3 displacement);
    void ShowDrift();
    void LayRubber(float intensity);
    void FeedEngineSound();

    Vector3 velocity;
    float forwardVelocity = 0.0f;   ///< m/s; negative in reverse
    float rotationVelocity = 0.0f;  ///< radians a second
    float drift = 0.0f;             ///< the rate of turn, smoothed, and exaggerated under power
    float mechFailureThrottle = 1.0f;
    Vector3 lastGroundNormal = Vector3::UP;
    Handle<EngineSoundSystem> engineSound;
    int skidEmitterIDLeft = -1, skidEmitterIDRight = -1;  ///< of the rear tyres, only where skid marks are drawn
    bool skidmarksEnabled = false;                        ///< at this device's quality
};
