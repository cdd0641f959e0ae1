/*
 * Holds what a kart does whichever model drives it: contact with other karts, drafting, powerup
 * effects, impact sounds and sparks, and the figures the animator reads. Start finds the sibling
 * components that the rest relies on. The frame update then fades the failure steering, looks for
 * touching karts, measures the draft and holds the throttle down after a touch. Effects are passed
 * on as shared values, such as the steering multiplier and the air resistance multiplier, or
 * written straight into the kart's controls.
 */
#include "karts/dynamics/VehicleBase.h"

#include "core/util/GameObjectExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/math/GlobalRandom.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/animation/VehicleAnimator.h"
#include "karts/control/VehicleController.h"
#include "karts/dynamics/DraftingEffect.h"
#include "karts/effects/EffectsManager.h"
#include "race/RaceManager.h"
#include "track/RaceTrack.h"
#include "track/contact/TrackCollider.h"
#include "track/contact/TrackMaterial.h"
#include "track/items/TrackItem.h"

namespace {

constexpr float HEARING_RANGE = 100.0f;    // metres
constexpr float SOUND_REFIRE_TIME = 1.0f;  // seconds
constexpr float LOUDEST_CLIP = 3.0f;
constexpr float ITEM_IMPACT_VOLUME = 0.8f;

// Metres. A kart that has just given way stands exactly clear; if rounding counted that as a touch for the other kart
// too, both would be slowed, and a pack would never come apart.
constexpr float CONTACT_SLACK = 0.005f;
constexpr float SLOWDOWN_TIME = 0.5f;
constexpr float SLOWDOWN_THROTTLE = 0.5f;
constexpr float FULL_DRAFT_SAVING = 0.5f;  // of the air drag

constexpr float FAILURE_STEERING_RATE = 10.0f;  // a second
constexpr float FAILURE_STEERING_KEPT = 0.75f;  // a frame
constexpr float METRES_PER_WHEEL_TURN = 0.55f;
constexpr float FULL_TURN = 360.0f;  // degrees

constexpr float FAINTEST_IMPACT = 0.1f;
constexpr float HEAVY_IMPACT = 0.5f;
constexpr float SPARK_SIZE = 0.15f;
constexpr float SPARKS_PER_IMPACT = 4.0f;  // for each unit of impact
constexpr int FEWEST_SPARKS = 5;
constexpr int MOST_SPARKS = 10;
/// Sparks carry a share of the kart's velocity that grows with the impact, up to twice this at an impact of 0.1.
constexpr float SPARK_SPEED_SHARE = 0.01f;
constexpr float SPARK_SPEED_GROWTH = 20.0f;  // for each unit of impact
constexpr float SPARK_SPEED_CAP = 2.0f;
constexpr int SHORTEST_SPARK_SECONDS = 1;
constexpr int SPARK_SECONDS_END = 3;  // past the longest: a spark lasts one or two whole seconds

// Lengthways is tested before sideways, so a diagonal at 45 degrees, with 0.71 on both axes,
// counts as front or rear. The length test comes first because a landing or a re-drop passes a
// zero vector, which has no direction to normalise. A mostly vertical impact fails both axis tests
// and is central too.
VehicleAnimator::BumpInfo::Direction ClassifyBump(Vector3 localImpact) {
    using enum VehicleAnimator::BumpInfo::Direction;
    constexpr float SHORTEST_DIRECTION = 0.25f;
    constexpr float WITHIN_60_DEGREES = 0.5f;
    if (localImpact.Magnitude() <= SHORTEST_DIRECTION) return Centre;
    const Vector3 direction = localImpact.Normalized();
    if (std::abs(direction.z) > WITHIN_60_DEGREES) return direction.z < 0.0f ? FromFront : FromRear;
    if (std::abs(direction.x) > WITHIN_60_DEGREES) return direction.x < 0.0f ? FromLeft : FromRight;
    return Centre;
}

}  // namespace

void VehicleBase::Declare(Fields& fields) {
    fields.Add("ackermann", ackermann);
    fields.Add("vehicleImpactSounds", vehicleImpactSounds);
}

void VehicleBase::Start() {
    vehicleController = GetComponent<VehicleController>();
    trackCollider = GetComponent<TrackCollider>();
    raceLogic = GetComponent<VehicleRaceLogic>();
    animator = GetComponent<VehicleAnimator>();
    if (animator) animator->animatable = Handle<IVehicleAnimatable>(this, *this);

    audio = GameObjectExtensions::EnsureComponent<AudioSource>(gameObject());
    audio->spatialBlend = 1.0f;
    audio->rolloff = AudioSource::Rolloff::Logarithmic;
    audio->maxDistance = HEARING_RANGE;
    audio->dopplerLevel = 0.0f;

    if (EnableDrafting) draftTargets = FindObjectsOfType<DraftingEffect>();
    // A physics step may come before the first frame, and must find the ground known.
    SenseGround();
}

void VehicleBase::Update() {
    if (soundRefireTimer > 0.0f) soundRefireTimer -= RaceManager::DeltaTime();
    // Fades the failure twitch by a quarter each frame, for example 0.4, 0.3, 0.225, so the
    // steering straightens by itself once ApplyMechanicalFailure is no longer called.
    mechFailureSteeringAngle *= FAILURE_STEERING_KEPT;
    TouchNearbyKarts();
    if (EnableDrafting) SenseDraft();
    if (slowdownTime > 0.0f) {
        controls().AccelButton = SLOWDOWN_THROTTLE;
        slowdownTime -= RaceManager::FixedDeltaTime();
    }
}

VehicleInput& VehicleBase::controls() const {
    return vehicleController->input();
}

// The returned plane belongs to the collider and is not a copy, so read it before the ground is
// sensed again rather than keeping the reference.
const Plane& VehicleBase::SenseGround() {
    TrackCollider::Ground ground = trackCollider->GenerateGroundPlaneForVehicle(transform().position());
    lastMaterialLeft = std::move(ground.materialLeft);
    lastMaterialRight = std::move(ground.materialRight);
    return trackCollider->groundPlane;
}

// When the ray down from the kart does not meet the plane, the height is 0, the same as standing
// on it.
float VehicleBase::HeightAbove(const Plane& ground) const {
    return ground.Intersect({transform().position(), -transform().up()}).value_or(0.0f);
}

void VehicleBase::TouchNearbyKarts() {
    if (!raceLogic) {
        Log::Warning("[VehicleBase] RaceLogic is null!");
        return;
    }
    // The region includes this kart, hence the skip. Centres closer than 1.395 m count as a touch.
    // Only this kart reacts here, and the other is passed on as const.
    for (const IDynamicTrackObject* other : RaceTrack::Instance()->GetVehiclesWithinRegion(raceLogic->SplineTime())) {
        if (other == raceLogic.get()) continue;
        const Vector3 separation = transform().position() - other->Position();
        if (separation.Magnitude() < CONTACT_DISTANCE - CONTACT_SLACK)
            OnCollideWithVehicle(other->GetTransform(), separation);
    }
}

void VehicleBase::SenseDraft() {
    float strongest = 0.0f;
    for (const Handle<DraftingEffect>& wake : draftTargets) {
        // The list is filled once in Start and not refreshed, so each handle is tested before use.
        // The strongest wake counts alone and several do not add up: strengths of 0.6 and 0.3
        // leave 1 - 0.5 * 0.6 = 0.7 of the air drag.
        if (wake) strongest = std::max(strongest, wake->GetNormalizedDraftAmount(transform().position()));
    }
    airResistanceMultiplierDrafting = 1.0f - FULL_DRAFT_SAVING * strongest;
}

void VehicleBase::OnRaceCompleted(int numStars) {
    if (animator) animator->PlayFinishEmote(numStars);
}

void VehicleBase::OnActionButton() {
    raceLogic->UseCurrentItem();
    if (animator) animator->PlayRandomEmote();
}

void VehicleBase::ReDrop(Vector3 pos, Vector3 forward) {
    transform().SetPosition(pos);
    transform().LookAlong(forward);
    // Without this the kart would be drawn sweeping across from its old place. The bump below has
    // no direction and a force above the heavy limit, so it plays as a heavy central one.
    transform().ResetInterpolation();
    PlayBumpEvent({}, 1.0f);
}

void VehicleBase::OnCollideWithVehicle(const Transform& other, Vector3 separation) {
    // Centres 1.1 m apart overlap by 0.3 m, which gives a regular bump. An overlap under 0.1 m
    // shows neither bump nor sparks, yet still slows the kart.
    const float overlap = CONTACT_DISTANCE - separation.Magnitude();
    PlayBumpEvent(DirectionTo(other), overlap);
    EmitImpactSparks(DirectionTo(other), overlap);
    slowdownTime = SLOWDOWN_TIME;
}

void VehicleBase::OnCollideWithPhysicsTrackItem(TrackItem& item) {
    PlayBumpEvent(DirectionTo(item.transform()), 1.0f);
    PlayRandomVehicleImpactSound(ITEM_IMPACT_VOLUME);
}

// Called on each frame of the effect, this pulls the angle part of the way towards a fresh random
// one, a fifth of the way in a frame of 0.02 s, so the steering jitters rather than jumps.
void VehicleBase::ApplyMechanicalFailure() {
    const float twitch = GlobalRandom::Range(-VehicleInput::MaxSteeringAngle, VehicleInput::MaxSteeringAngle);
    mechFailureSteeringAngle =
        Math::Lerp(mechFailureSteeringAngle, twitch, FAILURE_STEERING_RATE * RaceManager::DeltaTime());
}

// The body turns in step with the time used up: with 0.5 s left of 2 s and one spin, it stands at
// 270 degrees. An effect time of 0 counts as finished, which avoids dividing by it.
void VehicleBase::ApplySpinOut(float effectTime, float timeRemaining, float steeringMultiplier, int numSpins) {
    const float shareLeft = effectTime > 0.0f ? timeRemaining / effectTime : 0.0f;
    if (animator) animator->SetRotationOffset((1.0f - shareLeft) * FULL_TURN * static_cast<float>(numSpins));
    // The steering comes back over the last second.
    spinoutSteeringMultiplier = Math::Lerp(1.0f, steeringMultiplier, timeRemaining);
    controls().AccelButton = 0.0f;
}

// The animator's offset and the steering multiplier keep the last values that ApplySpinOut gave
// them, and nothing else in this class puts them back. The failure angle would fade in Update, but
// is cleared at once here.
void VehicleBase::ResetAllEffects() {
    if (animator) animator->SetRotationOffset(0.0f);
    mechFailureSteeringAngle = 0.0f;
    spinoutSteeringMultiplier = 1.0f;
}

void VehicleBase::PlaySoundClip(const std::shared_ptr<const AudioClip>& clip, float intensity,
                                bool ignoreRefireFilter) {
    // A clip that ignores the filter still restarts the timer, and so holds back the filtered ones
    // after it. A null clip leaves the timer alone.
    if (!clip || (!ignoreRefireFilter && soundRefireTimer > 0.0f)) return;
    audio->PlayOneShot(clip, Math::Clamp(intensity, 0.0f, LOUDEST_CLIP));
    soundRefireTimer = SOUND_REFIRE_TIME;
}

void VehicleBase::PlayRandomVehicleImpactSound(float intensity) {
    if (vehicleImpactSounds.empty()) return;
    // The upper end is excluded, so the size itself is a valid limit, but an empty list has to be
    // turned away first.
    const int choice = GlobalRandom::Range(0, static_cast<int>(vehicleImpactSounds.size()));
    PlaySoundClip(vehicleImpactSounds[choice], intensity, false);
}

void VehicleBase::PlayRandomImpactSoundForMaterial(float intensity, const TrackMaterial* material) {
    if (material) PlaySoundClip(material->GetRandomImpactSound(), intensity, false);
}

void VehicleBase::PlayBumpEvent(Vector3 impactDir, float magnitude) {
    using enum VehicleAnimator::BumpInfo::Force;
    if (magnitude < FAINTEST_IMPACT || !animator) return;
    // The impact comes in world space and is turned into the kart's own axes, which ClassifyBump
    // expects.
    animator->PlayBumpEvent(ClassifyBump(transform().InverseTransformDirection(impactDir)),
                            magnitude > HEAVY_IMPACT ? Heavy : Regular);
}

// An impact of 0.3 asks for 1.2 sparks, rounds to 1 and is raised to the minimum of 5; the maximum
// of 10 needs 2.5. Its share of speed is 0.01 * 2, as the growth of 6 is capped. The direction is
// not normalised, so its length scales the spark velocity too.
void VehicleBase::EmitImpactSparks(Vector3 impactDir, float magnitude) {
    const Handle<EffectsManager> effects = EffectsManager::Instance();
    if (magnitude < FAINTEST_IMPACT || !effects) return;
    const int count = Math::Clamp(Math::RoundToInt(SPARKS_PER_IMPACT * magnitude), FEWEST_SPARKS, MOST_SPARKS);
    const float shareOfSpeed = SPARK_SPEED_SHARE * Math::Clamp(SPARK_SPEED_GROWTH * magnitude, 0.0f, SPARK_SPEED_CAP);
    const auto lifetime = static_cast<float>(GlobalRandom::Range(SHORTEST_SPARK_SECONDS, SPARK_SECONDS_END));
    effects->EmitImpactSparks(count, transform().position(), impactDir * shareOfSpeed * speed, SPARK_SIZE, lifetime);
}

Vector3 VehicleBase::DirectionTo(const Transform& other) const {
    return (other.position() - transform().position()).WithY(0.0f);
}

float VehicleBase::GetSteeringAngle() const {
    // Until Start has found the controller, the wheels read as straight.
    return vehicleController ? controls().SteeringAngle : 0.0f;
}

float VehicleBase::GetSteeringAngleLeft() const {
    const float angle = GetSteeringAngle();
    return angle - std::abs(angle) * ackermann;
}

float VehicleBase::GetSteeringAngleRight() const {
    const float angle = GetSteeringAngle();
    return angle + std::abs(angle) * ackermann;
}

float VehicleBase::GetNormalisedSteeringAngle() const {
    return GetSteeringAngle() / VehicleController::MaxSteeringAngle;
}

float VehicleBase::GetNormalisedThrottlePosition() const {
    const VehicleInput& input = controls();
    // Any braking takes off a full 1, so half throttle with the brake on reads -0.5.
    return std::max(input.AccelButton, 0.0f) - (input.BrakeButton > 0.0f ? 1.0f : 0.0f);
}

float VehicleBase::GetWheelRotationSpeed() const {
    // The speed has no sign, so the direction comes from the velocity along the kart's nose.
    // Rolling forward at 11 m/s gives 20, and backwards -20.
    return Math::Sign(Dot(Velocity(), transform().forward())) * speed / METRES_PER_WHEEL_TURN;
}
