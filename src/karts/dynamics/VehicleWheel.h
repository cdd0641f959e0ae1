#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Curve.h"
#include "engine/math/Plane.h"

class RigidBody;

/// One tyre of the player's kart. It turns its slip into a force on the body, and if it is driven, spins itself.
/// Its rim moves at `angularVelocity` times its diameter. Vectors are in world space unless they are "relative".
class VehicleWheel {
public:
    /// Each grip curve gives the share of its largest force over slip, and is odd about 0.
    struct Setup {
        float relativeX, relativeZ;  ///< metres from the kart's origin
        float rideHeight, tyreWidth, tyreDiameter;
        float maxLateralGripForce;  ///< newtons, at normal load on asphalt
        Curve lateralGrip;
        bool drivenWheel = false;
        float inertia = 0.0f;
        float maxLongitudinalGripForce = 0.0f;  ///< newtons, at normal load on asphalt
        Curve longitudinalGrip = {};
    };

    /// The body's object needs its box collider, at the height of whose centre the tyre pushes.
    VehicleWheel(Handle<RigidBody> rigidBody, Setup tyre);

    /// Finds out whether the tyre touches. A plane that is not below it changes nothing.
    void UpdateGroundNormal(const Plane& groundPlane);
    /// One physics step. `steerAngle` is in radians; `weightDistributon` points to where the kart's load has shifted.
    void ApplyTyreForces(float steerAngle, float driveTorque, Vector3 weightDistributon, float surfaceFriction,
                         float dt);
    /// Once a frame: lays rubber while the tyre slides, and returns how hard it does, or 0.
    float UpdateSkidEmitter();
    /// For a step in which the tyre's slip is not worked out, or a kart put down somewhere else: whatever it last
    /// measured no longer holds, and must not go on laying rubber.
    void ForgetSlip();

    [[nodiscard]] float SmoothedTotalSlip() const {
        return std::abs(smoothedLateralSlip) + std::abs(smoothedLongitudinalSlip);
    }

    /// Radians a second², of its last step on the ground; a tyre that is not driven keeps 0.
    float angularAcceleration = 0.0f;
    float angularVelocity = 0.0f;  ///< radians a second
    float rotationAngle = 0.0f;    ///< radians, within one turn
    bool IsOnGround = false;
    Vector3 LastGroundNormal = Vector3::UP;
    Vector3 LastGroundPos;
    Vector3 LastLocalVelocity;      ///< of the body, where the tyre is
    float LastContactSpeed = 0.0f;  ///< m/s along the tyre's heading
    float LastLateralSlip = 0.0f;
    float LastLongitudinalSlip = 0.0f;

private:
    static constexpr int NO_SKID_EMITTER = -1;

    void PushOnRoad(float steerAngle, float driveTorque, float gripScale, float dt);

    Handle<RigidBody> attachedRigidBody;
    Setup setup;
    Vector3 relativePos;       ///< of the hub
    Vector3 relativeForcePos;  ///< where its force acts
    float smoothedLateralSlip = 0.0f;
    float smoothedLongitudinalSlip = 0.0f;
    int skidEmitterID = NO_SKID_EMITTER;  ///< only a driven tyre leaves marks
    bool skidMarksEnabled = false;        ///< at this device's quality
};
