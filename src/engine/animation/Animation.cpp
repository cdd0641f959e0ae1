/*
 * Runs the clocks, fades and cues of an object's clips, and decides when the objects are posed.
 * `LateUpdate` drives a frame: it may start a queued fade, moves each enabled state on through
 * `Advance`, marks the pose stale and then raises the cues that were passed. `Begin` sets target
 * weights and fade rates, and `Advance` carries them out. Posing itself is left to `PoseMixer`,
 * through `SampleAll` before drawing or at once under `alwaysAnimate`.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/PoseMixer.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace {

using WrapMode = AnimationClip::WrapMode;

// Plain pointers, kept in step by `OnEnable` and `OnDisable`. `SampleAll` walks this list, so
// nothing may be enabled or disabled while it poses.
std::vector<Animation*> enabledAnimations;

// In real seconds: a clip of length 2 at time 1.5 and speed 0.5 has 1 second left. Looping,
// clamped, standing and backward clips count as endless, so a queued fade waits until they stop.
float SecondsLeft(const AnimationState& state) {
    const bool ends = state.wrapMode == WrapMode::Once && state.speed > 0.0f;
    return ends ? (state.length() - state.time) / state.speed : HUGE_VALF;
}

// A looping clip's time is brought back within one lap: counted up through every lap of an idle that plays for hours,
// a float would step by milliseconds and the clip would lose its pace. Going forward it lands on the lap's end rather
// than its start, where a cue at 0 would be raised a second time.
void KeepWithinOneLap(AnimationState& state) {
    const float length = state.length();
    if (state.time >= 0.0f && state.time <= length) return;
    const float wrapped = Math::Repeat(state.time, length);
    state.time = wrapped == 0.0f && state.speed > 0.0f ? length : wrapped;
}

}  // namespace

Animation::Animation() = default;
Animation::~Animation() = default;

// The clips are read and added first, because the check of `playOnStart` looks the name up among
// the finished states.
void Animation::Declare(Fields& fields) {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    fields.Add("clips", clips);
    for (auto& clip : clips) AddClip(std::move(clip));
    fields.Add("alwaysAnimate", alwaysAnimate);
    fields.Add("playOnStart", playOnStart);
    if (!playOnStart.empty() && !Find(playOnStart)) fields.Fail("has no clip \"" + playOnStart + "\" to play on start");
}

// A null clip is dropped here because the constructor of `AnimationState` reads through it.
// Appending to a deque leaves its elements in place, which keeps pointers from `Find` and in
// `queue` good.
void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (clip) states_.emplace_back(std::move(clip));
}

AnimationState* Animation::Find(std::string_view clipName) {
    const auto found = std::ranges::find(states_, clipName, &AnimationState::name);
    return found == states_.end() ? nullptr : &*found;
}

bool Animation::CrossFade(std::string_view clipName, float seconds) {
    AnimationState* state = Find(clipName);
    if (state) Begin(*state, seconds);
    return state != nullptr;
}

bool Animation::CrossFadeQueued(std::string_view clipName, float seconds) {
    AnimationState* state = Find(clipName);
    if (state) queue.push_back({state, seconds});
    return state != nullptr;
}

void Animation::Sample() {
    if (!mixer) mixer = std::make_unique<PoseMixer>(transform());
    mixer->Pose(states_);
    poseIsStale = false;
}

void Animation::SampleAll() {
    for (Animation* animation : enabledAnimations) {
        if (animation->poseIsStale) animation->Sample();
    }
}

void Animation::Start() {
    if (!playOnStart.empty()) Play(playOnStart);
}

void Animation::OnEnable() {
    enabledAnimations.push_back(this);
}

void Animation::OnDisable() {
    std::erase(enabledAnimations, this);
}

void Animation::LateUpdate() {
    const float deltaTime = Time::deltaTime();
    if (!queue.empty()) StartQueued();
    for (AnimationState& state : states_) {
        if (state.enabled) Advance(state, deltaTime);
    }
    poseIsStale = true;
    if (alwaysAnimate) Sample();
    // The list is emptied before the first listener runs. A listener that starts a clip makes the
    // pose stale again, so `SampleAll` picks the change up.
    for (const std::string* name : std::exchange(dueEvents, {})) onEvent.Raise(*name);
}

// A clip that is already enabled keeps its time and weight, so a fade can turn back halfway
// without a jump. Queued fades of the same layer are dropped; those of other layers stay.
void Animation::Begin(AnimationState& state, float fadeSeconds) {
    std::erase_if(queue, [&](const QueuedFade& queued) { return queued.state->layer == state.layer; });
    if (!state.enabled) state.weight = 0.0f;
    state.enabled = true;
    for (AnimationState& other : states_) {
        if (!other.enabled || other.layer != state.layer) continue;
        other.targetWeight = &other == &state ? 1.0f : 0.0f;
        if (fadeSeconds > 0.0f && other.weight != other.targetWeight) {
            // The rate comes from the distance still to go: a clip at weight 0.25 that fades out
            // over 0.5 seconds loses 0.5 per second, and so arrives on time.
            other.fadeRate = std::abs(other.targetWeight - other.weight) / fadeSeconds;
        } else if (&other == &state) {
            state.weight = 1.0f;
            state.fadeRate = 0.0f;
        } else {
            StopAtStart(other);
        }
    }
    poseIsStale = true;
}

void Animation::Advance(AnimationState& state, float deltaTime) {
    const float before = state.time;
    state.time += state.speed * deltaTime;
    // Cues need the time before it is wrapped, or a step across the lap's end would look like one
    // going backward.
    CollectEvents(state, before);
    if (state.loops()) KeepWithinOneLap(state);

    if (state.fadeRate > 0.0f) {
        state.weight = Math::MoveTowards(state.weight, state.targetWeight, state.fadeRate * deltaTime);
        if (state.weight == state.targetWeight) state.fadeRate = 0.0f;
        if (state.weight == 0.0f && state.targetWeight == 0.0f) return StopAtStart(state);
    }
    // The end depends on the direction of play, and a clip at speed 0 has none. Clamped clips stay
    // enabled past their end, where their channels hold the last key.
    const bool ranOut = state.speed > 0.0f ? state.time >= state.length() : state.speed < 0.0f && state.time <= 0.0f;
    if (!ranOut || state.wrapMode != WrapMode::Once) return;
    // What follows a camera is its last pose, not the one of a frame earlier.
    if (alwaysAnimate) Sample();
    StopAtStart(state);
}

void Animation::CollectEvents(const AnimationState& state, float since) {
    // Only time that went forward can pass a cue. A scrubbed pose stands still, and spares reading its clip.
    if (!(state.time > since)) return;
    const bool loops = state.loops();
    for (const AnimationClip::Cue& cue : state.clip().events) {
        // Finds the cue's latest passing at or before the new time. With length 2 and a cue at
        // 0.5, a step from 1.9 to 2.6 gives one lap and a due time of 2.5, which lies inside the
        // step.
        const float laps = loops ? std::floor((state.time - cue.time) / state.length()) : 0.0f;
        const float due = cue.time + std::max(laps, 0.0f) * state.length();
        // The test below leaves out the step's start, so that a cue on the border of two steps is
        // raised once. A cue at 0 needs this exception to be heard on the first step.
        const bool atVeryStart = due == 0.0f && since == 0.0f && state.time > 0.0f;
        if (atVeryStart || (since < due && due <= state.time)) dueEvents.push_back(&cue.name);
    }
}

void Animation::StartQueued() {
    const QueuedFade next = queue.front();
    const bool mustWait = std::ranges::any_of(states_, [&](const AnimationState& other) {
        // A fade of 0.3 seconds thus starts when the playing clip has 0.3 seconds or less to go,
        // and both end at about the same time.
        return other.enabled && other.layer == next.state->layer && SecondsLeft(other) > next.seconds;
    });
    if (mustWait) return;
    // `Begin` clears the layer's queue, so the fades behind this one are set aside and put back
    // afterwards.
    std::vector<QueuedFade> later(queue.begin() + 1, queue.end());
    Begin(*next.state, next.seconds);
    queue = std::move(later);
}

void Animation::StopAtStart(AnimationState& state) {
    state.enabled = false;
    state.time = 0.0f;
    state.weight = 0.0f;
    state.fadeRate = 0.0f;
}
