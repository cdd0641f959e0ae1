/*
 * Drives a kart by a single forward speed and a yaw rate, without working out forces at each tyre.
 * A physics step applies the pedals, then the steering, which also costs speed, and then moves the
 * kart along its new heading. The frame update sets the kart on the ground, shows drift, skid
 * marks and engine sound, and ends with the shared kart update. The ground normal found there
 * serves the physics steps that follow, and contacts move the kart directly and adjust its forward
 * speed.
 */
#include "karts/dynamics/VehicleDynamicsBot.h"

#include "core/QualityManager.h"
#include "engine/assets/Fields.h"
#include "engine/math/GlobalRandom.h"
#include "engine/math/Plane.h"
#include "karts/animation/VehicleAnimator.h"
#include "karts/control/VehicleInput.h"
#include "karts/effects/SkidMarkSystem.h"
#include "karts/sound/EngineSoundSystem.h"
#include "race/RaceManager.h"

namespace {

constexpr float CORNERING_DRAG = 500.0f;  // m/s² for each radian of lock, at `maxSpeedForSteer`
constexpr float FAILURE_THROTTLE_MAX = 0.75f;
constexpr float RPM_PER_SPEED = 120.0f;

constexpr float DRIFT_SMOOTHING = 1.0f / 8.0f;  // a frame
constexpr float DRIFT_UNDER_POWER = 3.0f;
constexpr float POWER_PEDAL = 0.5f;
constexpr float DEGREES_PER_DRIFT = 18.0f;
constexpr float SLOWEST_SKID = 2.0f;  // m/s

}  // namespace

void VehicleDynamicsBot::Declare(Fields& fields) {
    VehicleBase::Declare(fields);
    fields.Add("airDragCoefficient", airDragCoefficient);
    fields.Add("rollingResistanceCoefficient", rollingResistanceCoefficient);
    fields.Add("driveForce", driveForce);
    fields.Add("brakesForce", brakesForce);
    fields.Add("maxSpeedForSteer", maxSpeedForSteer);
    fields.Require("speedToSteeringLock", speedToSteeringLock);
    fields.Add("driftMultiplier", driftMultiplier);
    fields.Add("skidThreshold", skidThreshold);
    fields.Add("effectsEnabled", effectsEnabled);
    // Steer divides by this value, and a kart at rest would otherwise compute 0 / 0.
    if (maxSpeedForSteer <= 0.0f) fields.Fail("needs a maxSpeedForSteer above 0");
}

void VehicleDynamicsBot::Start() {
    transform().SetInterpolated(true);
    engineSound = gameObject().GetComponentInChildren<EngineSoundSystem>();
    if (engineSound) engineSound->Play();
    skidmarksEnabled = QualityManager::IsSkidMarksEnabled();
    if (skidmarksEnabled) {
        skidEmitterIDLeft = SkidMarkSystem::GetUniqueEmitterID();
        skidEmitterIDRight = SkidMarkSystem::GetUniqueEmitterID();
    }
    VehicleBase::Start();
}

float VehicleDynamicsBot::RPM() const {
    return speed * RPM_PER_SPEED;
}

void VehicleDynamicsBot::FixedUpdate() {
    const float dt = RaceManager::FixedDeltaTime();
    WorkPedals(dt);
    Steer(dt);
    // Taken after Steer, so the kart moves along the heading it has just turned to. The exchange
    // empties the correction as it is read, so each one acts for a single step.
    velocity = transform().forward() * forwardVelocity + std::exchange(correctionVelocity, {});
    transform().SetPosition(transform().position() + velocity * dt);
}

void VehicleDynamicsBot::WorkPedals(float dt) {
    const VehicleInput& input = controls();
    // Lost power returns at 1 a second: after a failure at 0.4, full drive is back in 0.6 s.
    if (mechFailureThrottle < 1.0f) mechFailureThrottle = std::min(mechFailureThrottle + dt, 1.0f);
    if (!input.Neutral) forwardVelocity += dt * driveForce * std::max(input.AccelButton, 0.0f) * mechFailureThrottle;
    if (input.BrakeButton > 0.0f) forwardVelocity -= dt * brakesForce;
    // This drag is in proportion to speed and so sets the top speed: a drive force of 10 against
    // coefficients that add up to 0.5 levels out at 20 m/s. The brake above is not stopped at
    // zero, so holding it makes the kart reverse.
    forwardVelocity -= dt * (airDragCoefficient + rollingResistanceCoefficient) * forwardVelocity;
    speed = std::abs(forwardVelocity);
}

void VehicleDynamicsBot::Steer(float dt) {
    // Beyond maxSpeedForSteer the pace stays at 1, so the curve is read only from 0 to 1.
    const float pace = Math::Clamp01(speed / maxSpeedForSteer);
    const float adjustedSteeringAngle = speedToSteeringLock.Evaluate(pace) * GetNormalisedSteeringAngle();
    // Averaging with the previous rate smooths the turn: from rest towards a rate of 2 it goes 1,
    // 1.5, 1.75. A negative forward speed turns the kart the other way, as in reversing.
    rotationVelocity =
        (rotationVelocity + forwardVelocity * std::sin(adjustedSteeringAngle) / properties.wheelbase) / 2;
    // Cornering slows a kart towards a stop: it never turns it round, nor speeds up one that is going backwards.
    forwardVelocity =
        Math::MoveTowards(forwardVelocity, 0.0f, dt * pace * std::abs(adjustedSteeringAngle) * CORNERING_DRAG);

    Transform& kart = transform();
    const Quaternion ontoGround = Quaternion::FromToRotation(kart.up(), lastGroundNormal);
    const Quaternion turn = Quaternion::AngleAxis(dt * rotationVelocity * Math::RAD_TO_DEG, lastGroundNormal);
    // Normalised because rounding errors would otherwise build up in a rotation that is multiplied
    // on every step.
    kart.SetRotation((ontoGround * kart.rotation() * turn).Normalized());
}

void VehicleDynamicsBot::Update() {
    const Plane& ground = SenseGround();
    lastGroundNormal = ground.normal;
    // The whole gap is closed in one frame. On level ground with a ride height of 0.3, a kart at
    // 0.1 rises by 0.2 and one at 0.5 drops by 0.2.
    const Vector3 lift = ground.normal * (properties.rideHeight - HeightAbove(ground));
    transform().SetPosition(transform().position() + transform().TransformDirection(lift));

    ShowDrift();
    if (engineSound) FeedEngineSound();
    // Comes last because a touch found in it pushes the kart along the road by the ground normal
    // refreshed above.
    VehicleBase::Update();
}

void VehicleDynamicsBot::ShowDrift() {
    const float exaggeration = controls().AccelButton > POWER_PEDAL ? DRIFT_UNDER_POWER : 1.0f;
    // Drift follows the yaw rate by an eighth of the gap each frame, so at a rate of 1 under power
    // the first frame reaches 0.375 on the way to 3. It feeds the looks and the skid, not the
    // heading.
    drift = Math::Lerp(drift, exaggeration * rotationVelocity, DRIFT_SMOOTHING);
    if (Animator()) Animator()->SetRotationOffset(drift * driftMultiplier * DEGREES_PER_DRIFT);

    // Only drift past the threshold marks the road: 0.8 against a threshold of 0.5 gives 0.3 on
    // both rear wheels.
    const float skid = speed > SLOWEST_SKID ? std::max(std::abs(drift) - skidThreshold, 0.0f) : 0.0f;
    lastSkidIntensityLeft = lastSkidIntensityRight = skid;
    if (skid > 0.0f) LayRubber(skid);
}

void VehicleDynamicsBot::LayRubber(float intensity) {
    const Handle<SkidMarkSystem> marks = SkidMarkSystem::Instance();
    if (!marks || !skidmarksEnabled) return;
    // Starts at the left rear hub and is mirrored after each pass, so the left emitter must stay
    // first in the list.
    Vector3 hub{-properties.rearTrack / 2, 0.0f, -properties.wheelbase / 2};
    for (const int emitter : {skidEmitterIDLeft, skidEmitterIDRight}) {
        const Vector3 contact = transform().TransformPoint(hub) - Vector3::UP * properties.rearTyreDiameter / 2;
        marks->AddSkidPoint(emitter, contact, lastGroundNormal, intensity, properties.rearTyreWidth);
        hub.x = -hub.x;
    }
}

void VehicleDynamicsBot::FeedEngineSound() {
    constexpr float IDLE_RPM = 900.0f, HEARD_RPM_PER_SPEED = 200.0f;
    const VehicleInput& input = controls();
    const float offThrottle = input.BrakeButton > 0.0f ? -1.0f : 0.0f;
    // Throttle wins over the brake, so the load is 1 at full throttle even while braking, -1 on
    // the brake alone and 0 when coasting. In neutral the throttle does not count.
    const float load = input.AccelButton > 0.0f && !input.Neutral ? input.AccelButton : offThrottle;
    engineSound->SetSkid(lastSkidIntensityLeft);
    engineSound->SetRPM(IDLE_RPM + speed * HEARD_RPM_PER_SPEED);
    engineSound->m_fOffOnBlend = load * mechFailureThrottle;
}

void VehicleDynamicsBot::ReDrop(Vector3 pos, Vector3 forward) {
    // Cleared so that the next physics step does not carry the old motion on from the new place.
    forwardVelocity = rotationVelocity = 0.0f;
    velocity = {};
    VehicleBase::ReDrop(pos, forward);
}

void VehicleDynamicsBot::Shove(Vector3 displacement) {
    transform().SetPosition(transform().position() + displacement);
    // Only the part along the kart's nose changes its speed: a push of 0.2 m straight back takes
    // off 0.2 m/s, and a sideways one nothing.
    forwardVelocity += Dot(displacement, transform().forward());
}

void VehicleDynamicsBot::OnCollideWithWall(Vector3 correction, Vector3, const TrackMaterial* wallMaterial) {
    Shove(correction);
    // A correction of 0.1 m plays at 0.7, and PlaySoundClip caps deep ones at its loudest.
    PlayRandomImpactSoundForMaterial(correction.Magnitude() * IMPACT_LOUDNESS, wallMaterial);
    PlayBumpEvent(correction, correction.Magnitude());
}

void VehicleDynamicsBot::OnCollideWithVehicle(const Transform& other, Vector3 separation) {
    // Karts push each other along the road. A kart just set down stands on the road itself until its model lifts it,
    // and pushed away from that one, this kart would be thrown up to a metre into the air.
    const Vector3 alongRoad = separation - lastGroundNormal * Dot(separation, lastGroundNormal);
    // Karts 1.2 m apart on level ground are parted by the missing 0.2 m, which this kart covers
    // alone.
    Shove(alongRoad.Normalized() * (CONTACT_DISTANCE - separation.Magnitude()));
    VehicleBase::OnCollideWithVehicle(other, separation);
}

void VehicleDynamicsBot::ApplyMechanicalFailure() {
    // Drawn again on each call, so the power stutters, and WorkPedals restores it once the calls
    // stop.
    mechFailureThrottle = GlobalRandom::Range(0.0f, FAILURE_THROTTLE_MAX);
    VehicleBase::ApplyMechanicalFailure();
}

void VehicleDynamicsBot::ApplySpinOut(float effectTime, float timeRemaining, float steeringMultiplier, int numSpins) {
    VehicleBase::ApplySpinOut(effectTime, timeRemaining, steeringMultiplier, numSpins);
    // The base has already released the pedal. Cutting the power as well makes the drive build up
    // over a second after the spin instead of returning at once.
    mechFailureThrottle = 0.0f;
}
