/*
 * Plays clips on a kart's two models, the vehicle and its driver, and turns the wheels. One event
 * at a time, such as a bump, is remembered in currentEventState; while it lasts, Update leaves the
 * steering and throttle poses alone, until EndFinishedEvent hands over to the idle clip. Emotes
 * are played by the same method but leave that state untouched, and LateUpdate turns the wheels
 * during events too.
 */
#include "karts/animation/VehicleAnimator.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "karts/dynamics/IVehicleAnimatable.h"
#include "karts/paint/VehiclePaintShop.h"

namespace {

using namespace std::string_view_literals;

// The models' clips bear these very names, slips of spelling and case included.
constexpr std::array EMOTES{"look Left"sv,        "look right"sv,   "look behind"sv,     "shake fist Left"sv,
                            "shake fist Right"sv, "winner cheer"sv, "deploy power up"sv, "burn out"sv};
constexpr std::array FINISH_EMOTES{"look behind"sv, "shake fist Left"sv, "shake fist Right"sv, "winner cheer"sv};
constexpr auto IDLE = "Idle drive"sv;
constexpr auto TURN_LEFT = "Turn Left"sv, TURN_RIGHT = "Turn Right"sv;
constexpr auto BRAKE = "brake"sv, ACCELERATE = "accelarate(NoReturn)"sv;

constexpr float FADE_SECONDS = 0.2f;
constexpr float JUST_STARTED = 0.01f;  // a time of exactly 0 means that a clip has ended and rewound
constexpr float emoteRepeatTime = 6.0f, EMOTE_REPEAT_JITTER = 2.0f;
constexpr float WHEEL_DEGREES_PER_SPEED = 1.62f;
constexpr float FULL_TURN = 360.0f;  // degrees

// Shows a control's value as a still pose: speed 0 keeps the clip from running, and the value
// picks the point in it. At -0.4 the negative clip stands 40% through and the positive one is
// switched off. Either may be null.
void Scrub(float value, int layer, AnimationState* negative, AnimationState* positive) {
    if (AnimationState* unused = value < 0.0f ? positive : negative) unused->enabled = false;
    AnimationState* pose = value < 0.0f ? negative : positive;
    if (!pose) return;
    pose->blendMode = AnimationState::BlendMode::Additive;
    pose->enabled = true;
    pose->layer = layer;
    pose->weight = 1.0f;
    pose->speed = 0.0f;
    pose->SetNormalizedTime(std::abs(value));
}

void SetYaw(Transform& model, float degrees) {
    const Quaternion rotation = model.localRotation();
    const bool upright = rotation.x == 0.0f && rotation.z == 0.0f;  // nearly always, and it spares the trigonometry
    model.SetLocalRotation(upright ? Quaternion::AngleAxis(degrees, Vector3::UP)
                                   : Quaternion::Euler(rotation.EulerAngles().WithY(degrees)));
}

// Seeds run 1, 2, 3 in the order of creation, so no two animators share one.
std::uint64_t NextSeed() {
    static std::uint64_t kartsMade = 0;
    return ++kartsMade;
}

}  // namespace

// Rows follow the values of Direction and the names in each row those of Force, since
// PlayBumpEvent uses both as indexes.
const std::array<VehicleAnimator::BumpInfo, 6> VehicleAnimator::bumpInfo{{
    {{"jump and land", "jump and land"}, 1.8f},
    {{"right bump", "right bump 2 wheeler"}, 1.0f},
    {{"Left bump", "left bump 2wheeler heavy"}, 1.0f},
    {{"front bump", "front bump heavy"}, 1.0f},
    {{"rear bump", "rear bump"}, 1.0f},
    {{spinoutAnimName, spinoutAnimName}, 1.0f},
}};

VehicleAnimator::VehicleAnimator() : random(NextSeed()) {}

void VehicleAnimator::PlayKartAndDriverAnimation(std::string_view animName, int layer, float playSpeed) {
    for (Animation* model : {driver.get(), vehicle.get()}) {
        AnimationState* state = model ? model->Find(animName) : nullptr;
        if (!state) continue;
        state->layer = layer;
        model->CrossFade(animName, FADE_SECONDS);
        state->speed = playSpeed;
        // Left at 0, the clip would look finished to EndFinishedEvent, and the event would be
        // dropped at once.
        state->time = JUST_STARTED;
    }
}

void VehicleAnimator::PlayEvent(std::string_view animName, float playSpeed) {
    if (currentEventState != animName) ActivateEvent(animName, playSpeed);
}

// Restarts the event even if it is already playing, unlike PlayEvent. The name is kept even when
// no model has such a clip; the next Update then clears it.
void VehicleAnimator::ActivateEvent(std::string_view eventState, float playSpeed) {
    PlayKartAndDriverAnimation(eventState, EVENT_LAYER, playSpeed);
    currentEventState = eventState;
}

// A bump gives way to any event under way, whereas PlayEvent lets a different event replace the
// current one.
void VehicleAnimator::PlayBumpEvent(BumpInfo::Direction bumpDirection, BumpInfo::Force bumpForce) {
    if (!currentEventState.empty()) return;
    const BumpInfo& bump = bumpInfo[static_cast<std::size_t>(bumpDirection)];
    PlayEvent(bump.animNames[static_cast<std::size_t>(bumpForce)], bump.playSpeed);
}

std::span<const std::string_view> VehicleAnimator::GetAnimNames() {
    return EMOTES;
}

void VehicleAnimator::PlayEmote(int index) {
    PlayKartAndDriverAnimation(EMOTES.at(index), EMOTE_LAYER, 1.0f);
}

void VehicleAnimator::PlayRandomEmote() {
    PlayEmote(random.Range(0, static_cast<int>(EMOTES.size())));
}

// Stars are clamped to the table: -1 gives the first emote, 5 the last. Setting the name also
// makes Update repeat it from then on.
void VehicleAnimator::PlayFinishEmote(int numStars) {
    repeatEmoteName = FINISH_EMOTES[Math::Clamp<int>(numStars, 0, FINISH_EMOTES.size() - 1)];
    timeSinceRepeat = 0.0f;
    PlayKartAndDriverAnimation(repeatEmoteName, EMOTE_LAYER, 1.0f);
}

void VehicleAnimator::SetRotationOffset(float rotation) {
    for (const Animation* model : {driver.get(), vehicle.get()}) {
        if (model) SetYaw(model->transform(), rotation);
    }
}

void VehicleAnimator::UpdateSteerAnimation(float normalisedSteer, int layer, AnimationState* left,
                                           AnimationState* right) {
    Scrub(normalisedSteer, layer, left, right);
}

void VehicleAnimator::UpdateThrottleAnimation(float normalisedThrottle, int layer, AnimationState* brake,
                                              AnimationState* accel) {
    Scrub(normalisedThrottle, layer, brake, accel);
}

void VehicleAnimator::Start() {
    for (Animation* model : {driver.get(), vehicle.get()}) {
        if (!model) continue;
        for (AnimationState& state : model->states()) state.speed = animationSpeed;
    }
    // Comes after the loop, which would otherwise overwrite the bump's own play speed.
    PlayBumpEvent(BumpInfo::Direction::Centre, BumpInfo::Force::Regular);
}

void VehicleAnimator::Update() {
    if (animatable) SmoothControls();
    if (!repeatEmoteName.empty()) RepeatEmote();
    if (!currentEventState.empty()) EndFinishedEvent();
    // Asked again because the line above may just have ended the event, and the poses then resume
    // this frame.
    if (!currentEventState.empty()) return;
    UpdatePoses(driver, driverPoses);
    UpdatePoses(vehicle, vehiclePoses);
}

void VehicleAnimator::LateUpdate() {
    // The turn below is not scaled by the frame's length, so without this the wheels would spin on
    // while time stands still.
    if (!animatable || Time::deltaTime() == 0.0f) return;
    wheelRotation = animatable->GetWheelRotationSpeed() * WHEEL_DEGREES_PER_SPEED;
    if (wheelRotation > FULL_TURN) {
        wheelRotation -= FULL_TURN;
    } else if (wheelRotation < 0.0f) {
        wheelRotation += FULL_TURN;
    }

    const Quaternion spin = Quaternion::AngleAxis(wheelRotation, Vector3::RIGHT);
    for (const Handle<Transform>& slot : wheelModels) {
        if (!slot || slot->children().empty()) continue;
        slot->SetLocalRotation({});
        Transform& wheel = *slot->children().front();
        // Each frame's turn is added to the last, so rounding errors would build up in the
        // quaternion if it were not normalized.
        wheel.SetLocalRotation((spin * wheel.localRotation()).Normalized());
    }
}

void VehicleAnimator::OnDestroy() {
    VehiclePaintShop::UnloadMaterialsForGameObject(gameObject());
}

void VehicleAnimator::SmoothControls() {
    // The part of the gap closed each frame: with filtering at 4, a value going from 0 to 1 reads
    // 0.25, then 0.4375. At 1 or less it follows at once.
    const float share = 1.0f / static_cast<float>(std::max(filtering, 1));
    steering = Math::Lerp(steering, animatable->GetNormalisedSteeringAngle(), share);
    steeringLeft = Math::Lerp(steeringLeft, animatable->GetSteeringAngleLeft(), share);
    steeringRight = Math::Lerp(steeringRight, animatable->GetSteeringAngleRight(), share);
    throttle = Math::Lerp(throttle, animatable->GetNormalisedThrottlePosition(), share);
}

void VehicleAnimator::RepeatEmote() {
    timeSinceRepeat += Time::deltaTime();
    if (timeSinceRepeat <= emoteRepeatTime) return;
    PlayKartAndDriverAnimation(repeatEmoteName, EMOTE_LAYER, 1.0f);
    // Starting the count between 0 and 2 makes later repeats come about 4 to 6 seconds apart.
    timeSinceRepeat = random.Range(0.0f, EMOTE_REPEAT_JITTER);
}

void VehicleAnimator::EndFinishedEvent() {
    const AnimationState* event = vehicle ? vehicle->Find(currentEventState) : nullptr;
    // The vehicle's clip alone times the event for both models. One of 1.5 seconds ends once past
    // 1.3, leaving its tail to fade into the idle clip; without a vehicle or clip the event ends
    // immediately.
    if (event && event->time != 0.0f && event->time <= event->length() - FADE_SECONDS) return;
    PlayKartAndDriverAnimation(IDLE, EVENT_LAYER, 1.0f);
    currentEventState.clear();
}

void VehicleAnimator::UpdatePoses(const Handle<Animation>& model, Poses& poses) const {
    if (!model) return;
    // Clips are looked up by name only when the model changes, not every frame. Those it lacks
    // stay null, which Scrub accepts.
    if (poses.of != model)
        poses = {model, model->Find(TURN_LEFT), model->Find(TURN_RIGHT), model->Find(BRAKE), model->Find(ACCELERATE)};
    UpdateSteerAnimation(steering, STEERING_LAYER, poses.left, poses.right);
    UpdateThrottleAnimation(throttle, THROTTLE_LAYER, poses.brake, poses.accelerate);
}
