#pragma once

#include "engine/scene/Component.h"

class Camera;
class GyroCamera;
class ICameraTarget;

/// Trails the player's kart along its smoothed direction of travel, drops back at speed, and widens its view as the
/// kart accelerates.
class ChaseCam : public Component {
public:
    enum class UpdateType {
        Fixed,  ///< in each physics step
        Late,   ///< late in each frame
    };

    /// Empty when the template is missing.
    static Handle<ChaseCam> CreateFromResource(Handle<ICameraTarget> target);

    void Declare(Fields& fields) override;

    void UpdateCamera(float dt);
    /// Degrees by which the picture leans against the device, so that the horizon stays level in the player's hands.
    [[nodiscard]] float GetDeviceRoll() const;

    Handle<Camera> cam;
    Handle<ICameraTarget> target;
    Vector3 targetOffset;              ///< what it looks at: y metres above the target and z along the look direction
    Vector3 chaseOffset;               ///< where it stands, measured the same way
    float rotationSmooth = 1.0f;       ///< times the step, the share of the previous look direction that is kept
    float chaseStretch = 1.0f;         ///< metres further behind at full speed
    float minDistance = 4.0f;          ///< metres from the target
    float velocityBlend = 0.5f;        ///< 0 looks along the kart, 1 along its travel
    float fovStretchForAccel = 10.0f;  ///< degrees for each m/s gained in one update
    UpdateType updateType = UpdateType::Fixed;
    bool compensateForDeviceTilt = false;

    bool isEnabled = false;  ///< when clear it keeps `pos` up to date, but does not go there
    Vector3 pos;             ///< world space

private:
    void OnCreate() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void FollowReDrop();
    void Aim(Vector3 lookAt);
    void StretchFieldOfView(float speed);

    Vector3 lookDir;
    Vector3 chased;  ///< where the target stood at the last update
    Vector3 smoothedTargetVelocity;
    float defaultFOV = 0.0f;
    float lastSpeed = 0.0f;
    Handle<GyroCamera> gyro;
};
