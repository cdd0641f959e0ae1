/*
 * Drives a kart as a rigid body: forces for drag, tyres, steering aids and boost are added to it,
 * and its height and tilt are then set directly from the road plane. In a physics step, speed and
 * surface give the drag, the engine gives an axle torque, and that torque goes through the tyres
 * or, at very low speed, into a plain push. The rear axle's new rate returns to the engine as
 * revs, which decide the torque of the next step. The frame update finds the ground contacts and
 * feeds the skid sound and marks. Walls, boosts and rails act on the same body through separate
 * calls.
 */
#include "karts/dynamics/VehicleDynamicsPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/math/GlobalRandom.h"
#include "engine/physics/RigidBody.h"
#include "karts/control/VehicleInput.h"
#include "karts/dynamics/VehicleEngine.h"
#include "karts/sound/EngineSoundSystem.h"
#include "race/RaceManager.h"
#include "race/items/PhysicsObstacle.h"
#include "track/contact/TrackCollider.h"
#include "track/util/CurveUtils.h"

namespace {

constexpr float REAR_WHEEL_INERTIA = 0.75f;
constexpr float DRAG_STEPS_PER_SECOND = 60.0f;  // the drag coefficients are written for this rate
constexpr float LOAD_SMOOTHING = 0.25f;         // a step
constexpr float WEAKEST_DRIVE = 1.0f;           // N·m at the axle; with less the kart coasts
constexpr float CLOSED_THROTTLE = 0.1f;
constexpr float COASTING_SPIN_DAMPING = 4.0f;  // a second

constexpr float STANDSTILL = 0.1f;  // m/s
// Kept at each physics step, not each second: at 0.9, ten steps leave about 35% of the speed.
constexpr float KEPT_AT_STANDSTILL = 0.5f, KEPT_AT_CRAWL = 0.9f;
constexpr float CRAWL_STEERING_TORQUE = 60.0f;

constexpr float STEERING_LIMIT = 0.75f;  // radians
constexpr float WEAKEST_MAGIC_STEERING = 1000.0f;
constexpr float ANTI_SPIN_SPEED = 3.0f;     // m/s
constexpr float ANTI_SPIN_TORQUE = 500.0f;  // N·m

constexpr float START_BOOST_TIME = 2.0f;
constexpr float FAILURE_THROTTLE_MAX = 0.75f;
// So far in that the rails overlap and always hold the kart, wherever it is across the road.
constexpr float RAIL_MARGIN = 100.0f;
constexpr float RAIL_DAMPING = 2000.0f;  // newtons for each m/s across the road, in a frame at 60 Hz
constexpr float RAIL_ALIGNMENT = 0.25f;  // of the way to the road's heading, in a frame at 60 Hz
constexpr float RAIL_FRAMES_PER_SECOND = 60.0f;

constexpr float WALL_DAMPING = 80.0f;  // newtons for each m/s into the wall
constexpr float WALL_PUSH = 100.0f;    // newtons along the track
constexpr float WALL_PUSH_WHEN_ASKEW = 500.0f;
constexpr float WALL_LEVER_FORWARDS = 0.5f, WALL_LEVER_BACKWARDS = 0.2f;  // metres
constexpr float WALL_AXLE_BLEND = 0.5f;
constexpr float WALL_JOLT = 3.0f;  // for each metre of overlap
constexpr float OBSTACLE_IMPACT_VOLUME = 0.8f;
constexpr float OBSTACLE_BUMP_PER_SPEED = 0.5f;    // impact for each m/s of closing speed
constexpr float OBSTACLE_SPARKS_PER_SPEED = 0.1f;  // likewise

constexpr float FALLBACK_HEIGHT = 0.1960767f;  // metres
constexpr float FLYING_HEIGHT = 1.0f;
constexpr float AIRBORNE_LEVELLING = 0.5f;  // of the way upright, each physics step

/// Powerups and walls go on acting while the game is paused; their forces would pile up and strike on resuming.
bool TimeStandsStill() {
    return RaceManager::DeltaTime() <= 0.0f;
}

/// Opposes the part of `velocity` that lies along `direction`.
Vector3 DampingAlong(Vector3 direction, Vector3 velocity) {
    // The axis enters twice, so it makes no difference which way `direction` points along its
    // line. With an axis of (0, 1, 0), a velocity of (3, -2, 0) gives (0, 2, 0); added to the
    // velocity, that leaves (3, 0, 0).
    const Vector3 axis = direction.Normalized();
    return -axis * Dot(axis, velocity);
}

}  // namespace

void VehicleDynamicsPlayer::Declare(Fields& fields) {
    // Both base classes hold fields of their own, so each has to be called by name.
    VehicleBase::Declare(fields);
    PlayerHandling::Declare(fields);
    fields.Add("antiJitterMaxSpeed", antiJitterMaxSpeed);
    fields.Add("antiJitterThrottle", antiJitterThrottle);
}

void VehicleDynamicsPlayer::OnCreate() {
    // Fetched before `Start`, which subscribes to the body's collisions and hands it to every
    // wheel.
    rigidBody = GetComponent<RigidBody>();
}

void VehicleDynamicsPlayer::Start() {
    // The physics step and the frame update use the engine without a check, so a child object must
    // carry one; `RPM` alone allows for its absence.
    engine = gameObject().GetComponentInChildren<VehicleEngine>();
    rigidBody->onCollisionEnter.Subscribe(this, [this](const Collision& collision) { OnCollisionEnter(collision); });
    // Must come before `CreateWheels`, which passes these curves to the tyres.
    MirrorGripCurves();
    CreateWheels();
    VehicleBase::Start();
}

void VehicleDynamicsPlayer::MirrorGripCurves() {
    for (Curve* grip : {&frontLateralGrip, &rearLateralGrip, &rearLongitudinalGrip}) CurveUtils::MirrorXY(*grip);
}

void VehicleDynamicsPlayer::CreateWheels() {
    const VehicleProperties& kart = properties;
    // `side` is -1 for left and 1 for right, so a track of 1 m puts the wheels 0.5 m either side
    // of the centre. The front pair is given no drive, inertia or longitudinal grip.
    const auto front = [&](float side) {
        return VehicleWheel(rigidBody, {.relativeX = side * kart.frontTrack / 2,
                                        .relativeZ = kart.wheelbase / 2,
                                        .rideHeight = kart.rideHeight,
                                        .tyreWidth = kart.frontTyreWidth,
                                        .tyreDiameter = kart.frontTyreDiameter,
                                        .maxLateralGripForce = frontMaxLateralGripForce,
                                        .lateralGrip = frontLateralGrip});
    };
    const auto rear = [&](float side) {
        return VehicleWheel(rigidBody, {.relativeX = side * kart.rearTrack / 2,
                                        .relativeZ = -kart.wheelbase / 2,
                                        .rideHeight = kart.rideHeight,
                                        .tyreWidth = kart.rearTyreWidth,
                                        .tyreDiameter = kart.rearTyreDiameter,
                                        .maxLateralGripForce = rearMaxLateralGripForce,
                                        .lateralGrip = rearLateralGrip,
                                        .drivenWheel = true,
                                        .inertia = REAR_WHEEL_INERTIA,
                                        .maxLongitudinalGripForce = rearMaxLongitudinalGripForce,
                                        .longitudinalGrip = rearLongitudinalGrip});
    };
    // The order must match `WheelIndex`, by which the rest of the class picks its wheels.
    wheels = {front(-1.0f), front(1.0f), rear(-1.0f), rear(1.0f)};
}

float VehicleDynamicsPlayer::RPM() const {
    return engine ? engine->RPM : 0.0f;
}

Vector3 VehicleDynamicsPlayer::Velocity() const {
    return rigidBody->velocity;
}

bool VehicleDynamicsPlayer::IsOnGround() const {
    return std::ranges::any_of(wheels, &VehicleWheel::IsOnGround);
}

float VehicleDynamicsPlayer::GetSteeringAngle() const {
    float steering = VehicleBase::GetSteeringAngle();
    // The test keeps a zero or tiny `maxSpeedForSteer` out of the division; the lock curve is then
    // skipped. With 60 m/s, a speed of 30 reads the curve at 0.5, and anything above 60 reads its
    // end.
    if (maxSpeedForSteer > 1.0f) steering *= speedToSteeringLock.Evaluate(Math::Clamp01(speed / maxSpeedForSteer));
    const float slide = Dot(transform().right(), Velocity().Normalized());
    const float limit = STEERING_LIMIT * spinoutSteeringMultiplier;
    // `slide` is the sideways share of the motion, from -1 to 1. Squaring it with its sign kept
    // makes small slides count for little: 0.1 adds 0.01 of `autoCounterSteer`, 0.5 adds 0.25. A
    // spin-out multiplier of 0 closes the limits and holds the wheels straight, whatever the other
    // terms add.
    return Math::Clamp(steering + mechFailureSteeringAngle + autoCounterSteer * slide * std::abs(slide), -limit, limit);
}

void VehicleDynamicsPlayer::Update() {
    // Comes first because `SkidLoudness` asks the wheels whether they touch the ground.
    FindGroundContacts();
    if (engine->engineSound) engine->engineSound->SetSkid(SkidLoudness());
    lastSkidIntensityLeft = wheels[RearLeft].UpdateSkidEmitter();
    lastSkidIntensityRight = wheels[RearRight].UpdateSkidEmitter();
    VehicleBase::Update();
}

void VehicleDynamicsPlayer::FindGroundContacts() {
    const Plane& ground = SenseGround();
    for (VehicleWheel& wheel : wheels) wheel.UpdateGroundNormal(ground);
}

float VehicleDynamicsPlayer::SkidLoudness() const {
    constexpr float SLOWEST_SQUEAL = 2.0f;  // m/s
    constexpr float LOUDEST_SLIP = 1.5f;    // of both rear tyres together
    // A spin-out squeals at any speed, even in the air, and louder the more steering it takes
    // away: a multiplier of 0.2 gives 0.8. Otherwise the two rear slips are summed, so 0.75 in all
    // gives 0.5; a sum above 1.5 gives more than 1, as nothing is clamped here.
    if (spinoutSteeringMultiplier < 1.0f) return 1.0f - spinoutSteeringMultiplier;
    if (Velocity().Magnitude() <= SLOWEST_SQUEAL || !IsOnGround()) return 0.0f;
    return (wheels[RearLeft].SmoothedTotalSlip() + wheels[RearRight].SmoothedTotalSlip()) / LOUDEST_SLIP;
}

void VehicleDynamicsPlayer::FixedUpdate() {
    const TrackSurface& surface = trackCollider->trackSurface;
    // Horizontal only, so a fall does not count as speed. Drag, the steering lock and the choice
    // between crawling and rolling below all read this value, so it has to be set first.
    speed = Velocity().WithY(0.0f).Magnitude();
    ApplyDrag(surface.dragMultiplier);

    // Done at a crawl too, where the load goes unused. Otherwise `lastVelocity` would go stale,
    // and the first step back on the tyres would take the whole difference for one jolt.
    const Vector3 load = UpdateLoadTransfer();
    const float axleTorque = AxleTorque(surface.dragMultiplier);
    if (speed < antiJitterMaxSpeed) {
        Crawl(axleTorque);
    } else {
        RollOnTyres(axleTorque, load, surface.frictionMultiplier);
        ApplySteeringAids();
    }

    // The default idle creep of 0.3 lies above this threshold, so letting go of the pedals is not
    // yet coasting, while neutral, with a throttle of 0, is. The stronger of the two dampings
    // wins; they do not add up. At 4 a second, a step of 0.02 s blends by 0.08.
    const bool coasting = std::abs(engine->throttlePosition) < CLOSED_THROTTLE;
    const float spinDamping = std::max(surface.wheelSpinDamping, coasting ? COASTING_SPIN_DAMPING : 0.0f);
    ApplyRearAxleInertia(spinDamping * RaceManager::FixedDeltaTime());
    ApplyStartBoost();
    ResolveTrackCollision();
}

void VehicleDynamicsPlayer::ApplyDrag(float surfaceDrag) {
    // Catch-up and drafting do not stack: 0.8 and 0.7 give 0.7, not 0.56.
    const float shelter = std::min(airResistanceMultiplierCatchup, airResistanceMultiplierDrafting);
    const float resistance = airDragCoefficient * speed * shelter + surfaceDrag * rollingResistanceCoefficient;
    // `resistance` already contains the speed, so air drag grows with its square and rolling
    // resistance in proportion to it. The last two factors make 1 at 60 steps a second. Vertical
    // motion is left out, so drag does not slow a fall.
    rigidBody->AddForce(-Velocity().WithY(0.0f) * resistance * DRAG_STEPS_PER_SECOND * RaceManager::FixedDeltaTime());
}

Vector3 VehicleDynamicsPlayer::UpdateLoadTransfer() {
    const Vector3 change = transform().InverseTransformDirection(Velocity() - lastVelocity);
    // A steady change of 0.2 a step is taken in as 0.05, then 0.0875, and so on towards 0.2, which
    // keeps a single bump from throwing the load about.
    lastAcceleration = Math::Lerp(lastAcceleration, change, LOAD_SMOOTHING);
    lastVelocity = Velocity();
    // Negated because weight shifts against the acceleration: speeding up loads the rear. The
    // length is clamped before scaling, so even a crash cannot shift more than
    // `wheelGLoadingEffectScale` allows.
    return Scale(ClampMagnitude(-lastAcceleration, 1.0f), wheelGLoadingEffectScale);
}

float VehicleDynamicsPlayer::AxleTorque(float surfaceDrag) const {
    const float drive = engine->DriveTorque();
    // One wheel can stand for the axle, since `SetRearAxleRate` gives both the same rate.
    const float axleRate = wheels[RearRight].angularVelocity;
    const float braking = Math::Sign(axleRate) * controls().BrakeButton * maxBrakeTorque;
    // The brake takes its sign from the axle's rate, so it opposes the turning in either
    // direction. Rolling resistance joins in only when the drive, forwards or backwards, is too
    // weak to matter.
    if (std::abs(drive) > WEAKEST_DRIVE) return drive - braking;
    return drive - braking - surfaceDrag * rollingResistanceForce * axleRate * properties.rearTyreDiameter;
}

void VehicleDynamicsPlayer::Crawl(float axleTorque) {
    // The tyres are not worked out at a crawl, and the slide they last measured would mark the road under a kart at
    // rest for as long as it stayed there.
    for (VehicleWheel& wheel : wheels) wheel.ForgetSlip();
    const float kept = speed < STANDSTILL ? KEPT_AT_STANDSTILL : KEPT_AT_CRAWL;
    rigidBody->angularVelocity *= kept;
    rigidBody->velocity *= kept;
    // Scaled by speed, so that a kart at rest does not turn on the spot.
    rigidBody->AddTorque(Vector3::UP * speed * GetSteeringAngle() * CRAWL_STEERING_TORQUE);
    // Negative torque is dropped: braking is left to the damping above and does not push the kart
    // backwards.
    if (axleTorque > 0.0f) rigidBody->AddRelativeForce(Vector3::FORWARD * axleTorque * antiJitterThrottle);
}

void VehicleDynamicsPlayer::RollOnTyres(float axleTorque, Vector3 load, float surfaceFriction) {
    const float dt = RaceManager::FixedDeltaTime();
    wheels[FrontLeft].ApplyTyreForces(GetSteeringAngleLeft(), 0.0f, load, surfaceFriction, dt);
    wheels[FrontRight].ApplyTyreForces(GetSteeringAngleRight(), 0.0f, load, surfaceFriction, dt);
    // The steered front wheels get no torque; the rear ones share the axle's equally, so the total
    // stays `axleTorque`.
    wheels[RearLeft].ApplyTyreForces(0.0f, axleTorque / 2, load, surfaceFriction, dt);
    wheels[RearRight].ApplyTyreForces(0.0f, axleTorque / 2, load, surfaceFriction, dt);
}

void VehicleDynamicsPlayer::ApplySteeringAids() {
    // A force at or below the threshold is ignored altogether rather than applied weakly.
    if (magicSteeringForce > WEAKEST_MAGIC_STEERING) {
        rigidBody->AddTorque(Vector3::UP * GetSteeringAngle() * magicSteeringForce);
    }
    if (speed <= ANTI_SPIN_SPEED || antiSpinMax <= 0.0f) return;
    const float slide = Dot(transform().right(), Velocity().WithY(0.0f).Normalized());
    // `slide` is the sine of the angle between nose and travel, so an `antiSpinMax` of 0.5 steps
    // in beyond 30 degrees. The torque has one fixed size; only its side follows the slide.
    if (std::abs(slide) > antiSpinMax) rigidBody->AddTorque(Vector3::UP * Math::Sign(slide) * ANTI_SPIN_TORQUE);
}

void VehicleDynamicsPlayer::ApplyRearAxleInertia(float blendRate) {
    const VehicleWheel& left = wheels[RearLeft];
    const VehicleWheel& right = wheels[RearRight];
    const float axleRate = (left.angularVelocity + right.angularVelocity) / 2;
    const float rollingRate = (left.LastContactSpeed + right.LastContactSpeed) / 2 / properties.rearTyreDiameter;
    // A blend of 0 merely evens out the two wheels. Rates of 38 and 42 average 40; with a rolling
    // rate of 30 and a blend of 0.5, both end at 35.
    SetRearAxleRate(Math::Lerp(axleRate, rollingRate, blendRate));
}

void VehicleDynamicsPlayer::SetRearAxleRate(float radiansPerSecond) {
    // All three have to change together: `AxleTorque` reads one wheel for both, and the engine
    // takes its revs from this rate.
    wheels[RearLeft].angularVelocity = wheels[RearRight].angularVelocity = radiansPerSecond;
    engine->SetWheelRotationRate(radiansPerSecond);
}

void VehicleDynamicsPlayer::ApplyStartBoost() {
    if (startBoostTime <= 0.0f) return;
    const float dt = RaceManager::FixedDeltaTime();
    if (controls().AccelButton > 0.0f) rigidBody->AddRelativeForce(Vector3::FORWARD * startBoostAmountPerSecond * dt);
    // Runs down with the accelerator released as well, so boost not used within its time is lost.
    startBoostTime -= dt;
}

void VehicleDynamicsPlayer::ResolveTrackCollision() {
    const Plane& ground = trackCollider->groundPlane;
    Transform& kart = transform();
    float height = HeightAbove(ground);
    // Comparisons with NaN are false, but `stickToGround` would still let it through to the
    // position, and from there it would spread to everything computed from it.
    if (std::isnan(height)) {
        Log::Info("dist is NaN. Overriding to {}", FALLBACK_HEIGHT);
        height = FALLBACK_HEIGHT;
    }

    Vector3 targetUp = ground.normal;
    // At a ride height of 0.2 m, a kart at 0.15 m is lifted by 0.05 m along the normal.
    // `stickToGround` also pulls a higher kart down. Removing the velocity along the normal keeps
    // it from sinking in again or bouncing off. Between ride height and flying height, only the
    // tilt follows the road.
    if (height < properties.rideHeight || stickToGround) {
        kart.SetPosition(kart.position() + ground.normal * (properties.rideHeight - height));
        rigidBody->velocity += DampingAlong(ground.normal, Velocity());
    } else if (height > FLYING_HEIGHT) {
        targetUp = Math::Lerp(kart.up(), Vector3::UP, AIRBORNE_LEVELLING);
    }
    // Turns the kart only as far as its up direction requires, which disturbs the heading least.
    // Normalizing stops rounding errors from building up over many steps.
    kart.SetRotation((Quaternion::FromToRotation(kart.up(), targetUp) * kart.rotation()).Normalized());
}

void VehicleDynamicsPlayer::OnRaceBegin(float startingBoost) {
    if (startingBoost <= 0.0f) return;
    startBoostAmountPerSecond = startingBoost;
    startBoostTime = START_BOOST_TIME;
}

void VehicleDynamicsPlayer::ReDrop(Vector3 pos, Vector3 forward) {
    // A rate of 0 also brings the engine down to `idleRPM`, so no revs are carried over to the new
    // place.
    SetRearAxleRate(0.0f);
    rigidBody->velocity = {};
    // Before the next physics step the tyres would still report the old slide, and join its mark to the new place.
    for (VehicleWheel& wheel : wheels) wheel.ForgetSlip();
    VehicleBase::ReDrop(pos, forward);
    // The point is on the road itself. Stood on its wheels there now, rather than in the next physics step, the kart
    // is not drawn sunk to its axles in the meantime.
    FindGroundContacts();
    ResolveTrackCollision();
    // Has to follow the last change of position, or the kart would be drawn gliding over from
    // where it was.
    transform().ResetInterpolation();
}

void VehicleDynamicsPlayer::OnCollideWithWall(Vector3 correction, Vector3 trackAt, const TrackMaterial* wallMaterial) {
    if (TimeStandsStill()) return;
    ApplyRearAxleInertia(WALL_AXLE_BLEND);
    Transform& kart = transform();
    kart.SetPosition(kart.position() + correction);

    // The wall pushes ahead of the kart's centre, so that it also turns the nose back down the road.
    const float alignment = Dot(kart.forward(), trackAt);
    const bool facingForwards = alignment > 0.0f;
    // An alignment of 0.6 gives 100 + 500 * 0.4 = 300 N; facing backwards at -0.6 gives 100 + 500
    // * 0.6 = 400 N.
    const float push = WALL_PUSH + WALL_PUSH_WHEN_ASKEW * (facingForwards ? 1.0f - alignment : -alignment);
    // The lever multiplies the sum of nose and track directions, so a kart in line with the track
    // is pushed 1 m ahead of its position. Facing straight back, the two cancel and the push has
    // no lever.
    const float lever = facingForwards ? WALL_LEVER_FORWARDS : WALL_LEVER_BACKWARDS;
    rigidBody->AddForceAtPosition(DampingAlong(correction, Velocity()) * WALL_DAMPING + trackAt * push,
                                  kart.position() + (kart.forward() + trackAt) * lever);

    // The depth of the overlap sets how strong the hit seems: 0.1 m gives 0.3 for both bump and
    // sparks.
    const float overlap = correction.Magnitude();
    PlayRandomImpactSoundForMaterial(overlap * IMPACT_LOUDNESS, wallMaterial);
    PlayBumpEvent(correction * WALL_JOLT, overlap * WALL_JOLT);
    EmitImpactSparks(correction.Normalized(), overlap * WALL_JOLT);
}

// The separation shrinks as the karts press closer, so the sound grows from nothing at
// `CONTACT_DISTANCE`.
void VehicleDynamicsPlayer::OnCollideWithVehicle(const Transform& other, Vector3 separation) {
    // It is always the other kart that gives way.
    PlayRandomVehicleImpactSound((CONTACT_DISTANCE - separation.Magnitude()) * IMPACT_LOUDNESS);
    VehicleBase::OnCollideWithVehicle(other, separation);
}

void VehicleDynamicsPlayer::OnCollisionEnter(const Collision& collision) {
    // Looks up through the parents, so hitting any part below an obstacle counts; other collisions
    // make no effect here. At 4 m/s the bump is 2 and the sparks 0.4, while the volume is fixed.
    if (!collision.other->GetComponentInParent<PhysicsObstacle>()) return;
    PlayRandomVehicleImpactSound(OBSTACLE_IMPACT_VOLUME);
    const float impactSpeed = collision.relativeVelocity.Magnitude();
    PlayBumpEvent(collision.relativeVelocity.Normalized(), OBSTACLE_BUMP_PER_SPEED * impactSpeed);
    EmitImpactSparks(DirectionTo(collision.other->transform()), OBSTACLE_SPARKS_PER_SPEED * impactSpeed);
}

void VehicleDynamicsPlayer::ApplyBoost(float boostPower) {
    // Weighed by the frame's length, so the push over a second does not depend on the frame rate,
    // and a paused game adds none.
    rigidBody->AddRelativeForce(Vector3::FORWARD * boostPower * RaceManager::DeltaTime());
}

void VehicleDynamicsPlayer::ApplyDriveOnRails() {
    const auto rail = trackCollider->KeepWithinTrackRails(RAIL_MARGIN);
    if (!rail || TimeStandsStill()) return;
    // Pushes made in frames add up until the next physics step, so each is weighed by its frame's length: unweighed,
    // the several frames of a fast screen would together overshoot, and shake the kart from side to side.
    const float frames = RaceManager::DeltaTime() * RAIL_FRAMES_PER_SECOND;
    rigidBody->AddForce(DampingAlong(rail->correction, Velocity()) * RAIL_DAMPING * frames);
    // Compounded so that the frame rate does not matter: two frames' worth gives 1 - 0.75² =
    // 0.4375, just what two single frames of 0.25 reach.
    const float alignment = 1.0f - std::pow(1.0f - RAIL_ALIGNMENT, frames);
    transform().LookAlong(Math::Lerp(transform().forward(), rail->trackAt, alignment));
}

void VehicleDynamicsPlayer::ApplyMechanicalFailure() {
    // Drawn anew at each call, anywhere from full engine braking to three-quarter throttle.
    // `VehicleEngine::Update` writes the same field, so the value lasts only until that next runs.
    engine->throttlePosition = GlobalRandom::Range(-1.0f, FAILURE_THROTTLE_MAX);
    VehicleBase::ApplyMechanicalFailure();
}

void VehicleDynamicsPlayer::ApplySpinOut(float effectTime, float timeRemaining, float steeringMultiplier,
                                         int numSpins) {
    VehicleBase::ApplySpinOut(effectTime, timeRemaining, steeringMultiplier, numSpins);
    engine->throttlePosition = 0.0f;
}
