/*
 * Runs a state machine that takes over the object of the chase camera for set pieces and gives it
 * back. Leaving `Disabled` clears the chase camera's `isEnabled` and adopts its target; entering
 * it sets the flag again. In between, the chase camera still computes `pos` and aims the object,
 * and the intro uses both to meet it smoothly. The finish view instead eases towards a mark beside
 * the kart, and the demo view holds a fixed offset.
 */
#include "race/cameras/CinematicCamera.h"

#include "core/util/GameObjectExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "race/cameras/ICameraTarget.h"

namespace {

// Metres, and metres a second.
constexpr float INTRO_DISTANCE = 34.0f;
constexpr float INTRO_HEIGHT = 3.0f;
constexpr float INTRO_SPEED = 12.0f;
constexpr float INTRO_ARRIVAL_DISTANCE = 12.0f;
/// The chase camera must rest closer to the kart than this, or the intro never hands over.
constexpr float INTRO_END_DISTANCE = 4.0f;

constexpr Vector3 FINISH_VIEW{2.0f, 0.5f, 7.0f};  ///< to the right of the kart, above it, ahead of it
constexpr float FINISH_SINK_SPEED = 1.0f;
constexpr float FINISH_SWING_SPEED = 2.0f;
constexpr float FINISH_FOLLOW_RATE = 4.0f;  ///< a second

constexpr Vector3 DEMO_VIEW{2.5f, 0.5f, 0.0f};
constexpr float DEMO_AIM_HEIGHT = 0.1f;

/// Moves `eye` out to `clearance` from the kart, at the height that it has.
Vector3 KeepClearOf(Vector3 kart, Vector3 eye, float clearance) {
    // Only the horizontal distance counts. With a clearance of 4, an eye 3 m behind and 1 m above
    // the kart goes to 4 m behind and stays 1 m above.
    const Vector3 away = (eye - kart).WithY(0.0f);
    return away.Magnitude() < clearance ? (kart + away.Normalized() * clearance).WithY(eye.y) : eye;
}

}  // namespace

Handle<CinematicCamera> CinematicCamera::OnMainCamera() {
    const Handle<Camera> main = Camera::Main();
    return main ? GameObjectExtensions::EnsureComponent<CinematicCamera>(main->gameObject()) : nullptr;
}

void CinematicCamera::Declare(Fields& fields) {
    fields.Add("updateType", updateType);
    fields.Add("finishClearance", finishClearance);
    fields.Add("finishPan", finishPan);
}

void CinematicCamera::OnCreate() {
    // Has to be found before the change to `Disabled` at the end, whose enter step switches the
    // chase camera on.
    chaseCam = GetComponent<ChaseCam>();
    Disabled = {"Disabled", [this] { OnDisabledStateEnter(); }, {}, [this] { OnDisabledStateExit(); }};
    RaceIntro = {
        "RaceIntro", [this] { OnRaceIntroStateEnter(); }, [this](float dt) { OnRaceIntroStateUpdate(dt); }, {}};
    RaceComplete = {"RaceComplete",
                    [this] { OnRaceCompleteStateEnter(); },
                    [this](float dt) { OnRaceCompleteStateUpdate(dt); },
                    {}};
    DemoChase = {"DemoChase", {}, [this](float) { OnDemoChaseStateUpdate(); }, {}};
    stateMachine.ChangeState(&Disabled);
}

void CinematicCamera::TransitionTo(State& newMode) {
    // The exit step of `Disabled` uses `chaseCam` unchecked and the other states use `target`
    // unchecked; this test is what they rely on.
    if (chaseCam && chaseCam->target) stateMachine.ChangeState(&newMode);
}

void CinematicCamera::UpdateIn(ChaseCam::UpdateType step) {
    // `target` is empty until `Disabled` is first left, so nothing is updated before then.
    if (updateType == step && target) stateMachine.Update(Time::deltaTime());
}

void CinematicCamera::OnDisabledStateEnter() {
    if (chaseCam) chaseCam->isEnabled = true;
}

void CinematicCamera::OnDisabledStateExit() {
    chaseCam->isEnabled = false;
    target = chaseCam->target;
}

void CinematicCamera::OnRaceIntroStateEnter() {
    const Transform& kart = target->GetTransform();
    targetPos = kart.position();
    transform().SetPosition(targetPos - kart.forward() * INTRO_DISTANCE + Vector3::UP * INTRO_HEIGHT);
    transform().LookAlong(kart.forward());
}

void CinematicCamera::OnRaceIntroStateUpdate(float deltaTime) {
    const Vector3 position = transform().position();
    // Steers for the chase camera's current place rather than for the kart, so the flight ends
    // where that camera will take over.
    const Vector3 toChase = (chaseCam->pos - position).Normalized();
    transform().SetPosition(position + toChase * INTRO_SPEED * deltaTime);
    // The chase camera has just aimed; easing into that aim on arrival spares the picture a nod at the hand-over.
    const float distance = Distance(targetPos, position);
    // Runs from 0 at 12 m to 1 at 4 m, so at 8 m the view is halfway between the direction of
    // flight and the chase camera's aim. The distance is to the kart's place at the start of the
    // intro.
    const float arrival = Math::InverseLerp(INTRO_ARRIVAL_DISTANCE, INTRO_END_DISTANCE, distance);
    transform().LookAlong(Math::Lerp(toChase, transform().forward(), arrival));
    if (distance < INTRO_END_DISTANCE) stateMachine.ChangeState(&Disabled);
}

void CinematicCamera::OnRaceCompleteStateEnter() {
    const Vector3 away = transform().position() - target->GetTransform().position();
    rightOffset = 0.0f;
    heightOffset = away.y;
    forwardOffset = away.z;
}

void CinematicCamera::OnRaceCompleteStateUpdate(float deltaTime) {
    const Transform& kart = target->GetTransform();
    // The mark is in the kart's own frame, so it turns with the kart, while the offsets change a
    // little in each update.
    const Vector3 desired =
        kart.position() + kart.forward() * forwardOffset + Vector3::UP * heightOffset + kart.right() * rightOffset;
    const Vector3 eased = Math::Lerp(transform().position(), desired, FINISH_FOLLOW_RATE * deltaTime);
    // Clearance is applied after the easing, because it is the eased position that lags and could
    // end up inside the kart.
    transform().SetPosition(KeepClearOf(kart.position(), eased, finishClearance));
    const float pan = finishPan.Evaluate(stateMachine.CurrentStateTime());
    transform().LookAlong(Quaternion::AngleAxis(pan, Vector3::UP) * (kart.position() - transform().position()));

    // Each offset moves at a steady rate and stops once it reaches or just passes its goal. The
    // right offset starts at 0 and takes one second to get to 2 m.
    if (heightOffset > FINISH_VIEW.y) heightOffset -= FINISH_SINK_SPEED * deltaTime;
    if (forwardOffset < FINISH_VIEW.z) forwardOffset += FINISH_SWING_SPEED * deltaTime;
    if (rightOffset < FINISH_VIEW.x) rightOffset += FINISH_SWING_SPEED * deltaTime;
}

void CinematicCamera::OnDemoChaseStateUpdate() {
    const Vector3 kart = target->GetTransform().position();
    // The offset is in world axes, so the camera does not swing round when the kart turns.
    transform().SetPosition(kart + DEMO_VIEW);
    transform().LookAt(kart + Vector3::UP * DEMO_AIM_HEIGHT);
}
