#pragma once

#include "karts/dynamics/PlayerHandling.h"
#include "karts/dynamics/VehicleBase.h"
#include "karts/dynamics/VehicleWheel.h"

class RigidBody;
struct Collision;

/// The player's kart: a rigid body on four tyres, driven through the rear axle and held to the plane that the track
/// reports under it. The tyres take their grip from the handling as it stands when the kart starts.
class VehicleDynamicsPlayer : public VehicleBase, public PlayerHandling {
public:
    enum WheelIndex { FrontLeft, FrontRight, RearLeft, RearRight, Count };

    void Declare(Fields& fields) override;

    [[nodiscard]] const Handle<VehicleEngine>& Engine() const { return engine; }
    [[nodiscard]] float RPM() const override;
    [[nodiscard]] Vector3 Velocity() const override;
    /// Of the front wheels: less than the player asks for at speed, and with opposite lock in a slide.
    [[nodiscard]] float GetSteeringAngle() const override;
    /// With any wheel.
    [[nodiscard]] bool IsOnGround() const;

    void OnRaceBegin(float startingBoost) override;
    void ReDrop(Vector3 pos, Vector3 forward) override;
    void OnCollideWithWall(Vector3 correction, Vector3 trackAt, const TrackMaterial* wallMaterial) override;

    void ApplyBoost(float boostPower) override;
    void ApplyDriveOnRails() override;
    void ApplyMechanicalFailure() override;
    void ApplySpinOut(float effectTime, float timeRemaining, float steeringMultiplier, int numSpins) override;

    /// Tyres jitter near a standstill, so below this speed, in m/s, the kart is simply pushed and damped.
    float antiJitterMaxSpeed = 1.8f;
    float antiJitterThrottle = 25.0f;  ///< that push, in newtons for each N·m at the axle

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void OnCollideWithVehicle(const Transform& other, Vector3 separation) override;
    void OnCollisionEnter(const Collision& collision);

    void MirrorGripCurves();
    void CreateWheels();
    void FindGroundContacts();
    [[nodiscard]] float SkidLoudness() const;

    void ApplyDrag(float surfaceDrag);
    /// Takes in this step's change of velocity, and returns where the kart's weight has shifted to, in its own axes.
    Vector3 UpdateLoadTransfer();
    [[nodiscard]] float AxleTorque(float surfaceDrag) const;
    void Crawl(float axleTorque);
    void RollOnTyres(float axleTorque, Vector3 load, float surfaceFriction);
    void ApplySteeringAids();
    /// Turns both rear wheels and the engine as one, `blendRate` of the way towards the speed of the road.
    void ApplyRearAxleInertia(float blendRate);
    void SetRearAxleRate(float radiansPerSecond);
    void ApplyStartBoost();
    void ResolveTrackCollision();

    Handle<RigidBody> rigidBody;
    Handle<VehicleEngine> engine;
    std::vector<VehicleWheel> wheels;  ///< by `WheelIndex`
    Vector3 lastVelocity;
    Vector3 lastAcceleration;  ///< the change of velocity in a step, smoothed, in the kart's axes
    float startBoostTime = 0.0f;
    float startBoostAmountPerSecond = 0.0f;
};
