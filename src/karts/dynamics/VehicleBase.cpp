#include "karts/dynamics/VehicleBase.h"

#include "core/util/GameObjectExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/math/GlobalRandom.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/control/VehicleController.h"
#include "karts/dynamics/DraftingEffect.h"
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

constexpr float SLOWDOWN_TIME = 0.5f;
constexpr float SLOWDOWN_THROTTLE = 0.5f;
constexpr float FULL_DRAFT_SAVING = 0.5f;  // of the air drag

constexpr float FAILURE_STEERING_RATE = 10.0f;  // a second
constexpr float FAILURE_STEERING_KEPT = 0.75f;  // a frame
constexpr float METRES_PER_WHEEL_TURN = 0.55f;

}  // namespace

void VehicleBase::Declare(Fields& fields) {
    fields.Add("ackermann", ackermann);
    fields.Add("vehicleImpactSounds", vehicleImpactSounds);
}

void VehicleBase::Start() {
    vehicleController = GetComponent<VehicleController>();
    trackCollider = GetComponent<TrackCollider>();
    raceLogic = GetComponent<VehicleRaceLogic>();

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

const Plane& VehicleBase::SenseGround() {
    TrackCollider::Ground ground = trackCollider->GenerateGroundPlaneForVehicle(transform().position());
    lastMaterialLeft = std::move(ground.materialLeft);
    lastMaterialRight = std::move(ground.materialRight);
    return trackCollider->groundPlane;
}

float VehicleBase::HeightAbove(const Plane& ground) const {
    return ground.Intersect({transform().position(), -transform().up()}).value_or(0.0f);
}

void VehicleBase::TouchNearbyKarts() {
    if (!raceLogic) {
        Log::Warning("[VehicleBase] RaceLogic is null!");
        return;
    }
    for (const IDynamicTrackObject* other : RaceTrack::Instance()->GetVehiclesWithinRegion(raceLogic->SplineTime())) {
        if (other == raceLogic.get()) continue;
        const Vector3 separation = transform().position() - other->Position();
        if (separation.Magnitude() < CONTACT_DISTANCE) OnCollideWithVehicle(other->GetTransform(), separation);
    }
}

void VehicleBase::SenseDraft() {
    float strongest = 0.0f;
    for (const Handle<DraftingEffect>& wake : draftTargets) {
        if (wake) strongest = std::max(strongest, wake->GetNormalizedDraftAmount(transform().position()));
    }
    airResistanceMultiplierDrafting = 1.0f - FULL_DRAFT_SAVING * strongest;
}

void VehicleBase::OnRaceCompleted(int) {}

void VehicleBase::OnActionButton() {
    raceLogic->UseCurrentItem();
}

void VehicleBase::ReDrop(Vector3 pos, Vector3 forward) {
    transform().SetPosition(pos);
    transform().LookAlong(forward);
    transform().ResetInterpolation();
}

void VehicleBase::OnCollideWithVehicle(const Transform&, Vector3) {
    slowdownTime = SLOWDOWN_TIME;
}

void VehicleBase::OnCollideWithPhysicsTrackItem(TrackItem&) {
    PlayRandomVehicleImpactSound(ITEM_IMPACT_VOLUME);
}

void VehicleBase::ApplyMechanicalFailure() {
    const float twitch = GlobalRandom::Range(-VehicleInput::MaxSteeringAngle, VehicleInput::MaxSteeringAngle);
    mechFailureSteeringAngle =
        Math::Lerp(mechFailureSteeringAngle, twitch, FAILURE_STEERING_RATE * RaceManager::DeltaTime());
}

void VehicleBase::ApplySpinOut(float, float timeRemaining, float steeringMultiplier, int) {
    // The steering comes back over the last second.
    spinoutSteeringMultiplier = Math::Lerp(1.0f, steeringMultiplier, timeRemaining);
    controls().AccelButton = 0.0f;
}

void VehicleBase::ResetAllEffects() {
    mechFailureSteeringAngle = 0.0f;
    spinoutSteeringMultiplier = 1.0f;
}

void VehicleBase::PlaySoundClip(const std::shared_ptr<const AudioClip>& clip, float intensity,
                                bool ignoreRefireFilter) {
    if (!clip || (!ignoreRefireFilter && soundRefireTimer > 0.0f)) return;
    audio->PlayOneShot(clip, Math::Clamp(intensity, 0.0f, LOUDEST_CLIP));
    soundRefireTimer = SOUND_REFIRE_TIME;
}

void VehicleBase::PlayRandomVehicleImpactSound(float intensity) {
    if (vehicleImpactSounds.empty()) return;
    const int choice = GlobalRandom::Range(0, static_cast<int>(vehicleImpactSounds.size()));
    PlaySoundClip(vehicleImpactSounds[choice], intensity, false);
}

void VehicleBase::PlayRandomImpactSoundForMaterial(float intensity, const TrackMaterial* material) {
    if (material) PlaySoundClip(material->GetRandomImpactSound(), intensity, false);
}

float VehicleBase::GetSteeringAngle() const {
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
    return std::max(input.AccelButton, 0.0f) - (input.BrakeButton > 0.0f ? 1.0f : 0.0f);
}

float VehicleBase::GetWheelRotationSpeed() const {
    return Math::Sign(Dot(Velocity(), transform().forward())) * speed / METRES_PER_WHEEL_TURN;
}
