/*
 * Places and aims a camera around a moving target once per update, in the physics step or late in
 * the frame as `updateType` says. UpdateCamera smooths the target's velocity, derives a look
 * direction from it, and from those gets `pos`, the aim and the field of view. Each call builds on
 * the `lookDir`, `smoothedTargetVelocity` and `lastSpeed` that the previous one left. `isEnabled`
 * gates only the move to `pos`, so CinematicCamera can steer the same object meanwhile.
 */
#include "race/cameras/ChaseCam.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/loading/Template.h"
#include "karts/VehicleRaceLogic.h"
#include "race/cameras/GyroCamera.h"
#include "race/cameras/ICameraTarget.h"
#include "ui/UImanager.h"

namespace {

// Speeds in metres a second.
constexpr float FULL_STRETCH_SPEED = 60.0f;
/// Between these two, the direction of travel takes over from the kart's heading.
constexpr float CREEPING_SPEED = 1.0f;
constexpr float TRAVELLING_SPEED = 11.0f;

// Both shares apply per update, whatever its length. After a jump from 0 to 20 m/s the smoothed
// speed reads 10, 15, then 17.5.
constexpr float VELOCITY_SHARE_PER_UPDATE = 0.5f;
constexpr float FOV_SHARE_PER_UPDATE = 1.0f / 16.0f;

}  // namespace

Handle<ChaseCam> ChaseCam::CreateFromResource(Handle<ICameraTarget> target) {
    const Handle<GameObject> object = Instantiate("Cameras/Chase Camera");
    if (!object) return {};
    object->SetActive(true);
    const auto chaseCam = object->GetComponent<ChaseCam>();
    chaseCam->target = std::move(target);
    return chaseCam;
}

void ChaseCam::Declare(Fields& fields) {
    fields.Require("cam", cam);
    fields.Add("targetOffset", targetOffset);
    fields.Add("chaseOffset", chaseOffset);
    fields.Add("rotationSmooth", rotationSmooth);
    fields.Add("chaseStretch", chaseStretch);
    fields.Add("minDistance", minDistance);
    fields.Add("velocityBlend", velocityBlend);
    fields.Add("fovStretchForAccel", fovStretchForAccel);
    fields.Add("updateType", updateType);
    fields.Add("compensateForDeviceTilt", compensateForDeviceTilt);
}

void ChaseCam::OnCreate() {
    if (const auto ui = UImanager::Instance()) ui->ApplyOverlayCamTo(cam);
}

void ChaseCam::Start() {
    if (compensateForDeviceTilt) {
        gyro = FindObjectOfType<GyroCamera>();
        if (!gyro) gyro = GameObject::Create("Gyro Controller")->AddComponent<GyroCamera>();
    }
    // StretchFieldOfView overwrites the camera's value, so the resting one is kept aside.
    defaultFOV = cam->fieldOfView;
    transform().SetInterpolated(updateType == UpdateType::Fixed);
    // The target must be set before this runs: one that is set later is followed, but its re-drops
    // are not subscribed to.
    if (!target) return;
    if (const auto logic = target->GetTransform().gameObject().GetComponent<VehicleRaceLogic>())
        logic->onReDropped.Subscribe(this, [this](float) { FollowReDrop(); });
}

void ChaseCam::FixedUpdate() {
    if (updateType == UpdateType::Fixed) UpdateCamera(Time::deltaTime());
}

void ChaseCam::LateUpdate() {
    if (updateType == UpdateType::Late) UpdateCamera(Time::deltaTime());
}

void ChaseCam::UpdateCamera(float dt) {
    if (!target) return;
    const Vector3 kart = chased = target->GetTransform().position();
    const Vector3 heading = target->GetTransform().forward();

    smoothedTargetVelocity = Math::Lerp(smoothedTargetVelocity, target->Velocity(), VELOCITY_SHARE_PER_UPDATE);
    const float speed = smoothedTargetVelocity.Magnitude();
    const Vector3 travel = smoothedTargetVelocity.Normalized();

    // At 6 m/s, for example, heading and travel count half each. Near standstill the direction of
    // travel is mostly noise, so the heading decides.
    const Vector3 course = Math::Lerp(heading, travel, Math::InverseLerp(CREEPING_SPEED, TRAVELLING_SPEED, speed));
    lookDir = Math::Lerp(Math::Lerp(heading, course, velocityBlend).Normalized(), lookDir, rotationSmooth * dt);

    // The dot product makes the stretch negative in reverse, which draws the camera in. At 30 m/s
    // straight ahead, half of `chaseStretch` applies.
    const float stretch = std::min(speed / FULL_STRETCH_SPEED, 1.0f) * Dot(travel, heading) * chaseStretch;
    Vector3 offset = lookDir * (chaseOffset.z - stretch) + Vector3::UP * chaseOffset.y;
    if (offset.Magnitude() < minDistance) offset = offset.Normalized() * minDistance;
    pos = kart + offset;

    if (isEnabled) transform().SetPosition(pos);
    Aim(kart + lookDir * targetOffset.z + Vector3::UP * targetOffset.y);
    StretchFieldOfView(speed);
}

// A re-dropped kart is put straight back on the road. The camera goes with it at once: drawn on its way between two
// physics steps, it would sweep across the map after the kart.
void ChaseCam::FollowReDrop() {
    if (!isEnabled) return;
    // `chased` dates from the last update, as does the camera's position, so their difference is
    // the offset to carry over to the kart's new place.
    transform().SetPosition(target->GetTransform().position() + transform().position() - chased);
    transform().ResetInterpolation();
}

void ChaseCam::Aim(Vector3 lookAt) {
    transform().LookAt(lookAt);
    if (compensateForDeviceTilt) transform().SetLocalEulerAngles(transform().localEulerAngles().WithZ(GetDeviceRoll()));
}

void ChaseCam::StretchFieldOfView(float speed) {
    // Works on the speed gained since the last update, not on speed itself. A gain of 0.5 m/s at
    // 10 degrees each aims 5 degrees wider, and the next line covers a sixteenth of the gap.
    const float targetFOV = defaultFOV + (speed - std::exchange(lastSpeed, speed)) * fovStretchForAccel;
    cam->fieldOfView = Math::Lerp(cam->fieldOfView, targetFOV, FOV_SHARE_PER_UPDATE);
}

float ChaseCam::GetDeviceRoll() const {
    if (!compensateForDeviceTilt || !gyro) return 0.0f;
    // A device that lies flat has no roll to speak of.
    const float upright = Math::Clamp01(-Input::acceleration().y);
    // DeltaAngle makes the angle signed: 350 degrees becomes -10, and with the device half upright
    // the result is -5.
    return Math::DeltaAngle(0.0f, gyro->transform().localEulerAngles().z) * upright;
}
