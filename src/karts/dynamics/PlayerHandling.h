#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"

class Fields;

/// How the player's kart handles. docs/karts.md tells what each figure does to the feel.
struct PlayerHandling {
    void Declare(Fields& fields);

    float airDragCoefficient = 0.1f;             ///< times the square of the speed
    float rollingResistanceCoefficient = 12.8f;  ///< times the speed and the surface's drag
    float rollingResistanceForce = 200.0f;       ///< on the rear axle while it coasts: N·m for each m/s
    float maxBrakeTorque = 400.0f;               ///< N·m

    // Newtons for one tyre, and the share of them that it gives over its slip. The curves are written for positive
    // slip.
    float frontMaxLateralGripForce = 500.0f;
    float rearMaxLateralGripForce = 500.0f;
    float rearMaxLongitudinalGripForce = 500.0f;
    Curve frontLateralGrip;
    Curve rearLateralGrip;
    Curve rearLongitudinalGrip;
    Vector3 wheelGLoadingEffectScale{0.2f, 0.0f, 1.0f};  ///< how far acceleration shifts the load between the tyres

    float magicSteeringForce = 0.0f;  ///< N·m of yaw for each radian of steering; off at 1000 and below
    float maxSpeedForSteer = 0.0f;    ///< m/s at the end of `speedToSteeringLock`, which is off at 1 and below
    Curve speedToSteeringLock;        ///< the share of the steering that reaches the wheels
    float autoCounterSteer = 0.0f;    ///< radians of opposite lock in a fully sideways slide
    float antiSpinMax = 200.0f;       ///< the sine of the slide angle beyond which the kart is pulled straight
    bool stickToGround = false;       ///< it never leaves the road, not even over a crest
};
