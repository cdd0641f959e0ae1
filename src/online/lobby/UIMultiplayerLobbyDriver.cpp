/*
 * Runs a driver's animation as a machine of two states, idle and emote, advanced in each frame.
 * Requests by name, number or group all come down to `PlayEmote` with a clip name, which is
 * granted only from idle. The emote state lasts until its clip is nearly over and then returns to
 * idle, which draws a new rest and, if random emotes are on, asks for the next emote itself.
 * Without an `Animation` below the object, no state is entered and requests are refused.
 */
#include "online/lobby/UIMultiplayerLobbyDriver.h"

#include <array>

#include "engine/animation/Animation.h"
#include "engine/math/GlobalRandom.h"
#include "engine/scene/Time.h"

namespace {

constexpr std::string_view IDLE_CLIP = "Idle";
constexpr std::array<std::string_view, 4> ANIM_NAMES{"looking around", "bored tapping foot", "shaking head", "cheer"};
constexpr float FADE_SECONDS = 0.8f;
constexpr float FADE_MARGIN = 0.1f;   ///< seconds
constexpr float SPEED_SPREAD = 0.1f;  ///< so that drivers side by side never move in step

}  // namespace

std::span<const std::string_view> UIMultiplayerLobbyDriver::GetAnimNames() {
    return ANIM_NAMES;
}

void UIMultiplayerLobbyDriver::OnCreate() {
    driver = gameObject().GetComponentInChildren<Animation>();
    if (!driver) return;
    idle = {"Idle", [this] { OnIdleEnter(); }, [this](float) { OnIdleUpdate(); }, {}};
    emote = {"Emote", [this] { OnEmoteEnter(); }, [this](float) { OnEmoteUpdate(); }, {}};
    driver->Play(IDLE_CLIP);
    stateMachine.ChangeState(&idle);
}

void UIMultiplayerLobbyDriver::Start() {
    // Replaces the rest that entering idle drew in `OnCreate`, so it has to run after that.
    if (emoteOnSpawn) stanceTime = timeUntilFirstEmote;
}

void UIMultiplayerLobbyDriver::Update() {
    stateMachine.Update(Time::deltaTime());
}

bool UIMultiplayerLobbyDriver::PlayEmote(std::string_view animName, float& animLength) {
    animLength = -1.0f;
    const AnimationState* clip = driver ? driver->Find(animName) : nullptr;
    if (!clip || stateMachine.CurrentState() != &idle) return false;
    animLength = clip->length() + FADE_MARGIN;
    // Set before the change of state, because `OnEmoteEnter` and `OnEmoteUpdate` find the clip by
    // this name.
    emoteName = animName;
    stateMachine.ChangeState(&emote);
    return true;
}

bool UIMultiplayerLobbyDriver::PlayEmote(std::string_view animName) {
    float animLength = 0.0f;
    return PlayEmote(animName, animLength);
}

bool UIMultiplayerLobbyDriver::PlayEmote(int index) {
    return index >= 0 && index < std::ssize(ANIM_NAMES) && PlayEmote(ANIM_NAMES[index]);
}

bool UIMultiplayerLobbyDriver::PlayRandomEmote() {
    return PlayEmote(GlobalRandom::Range(0, static_cast<int>(ANIM_NAMES.size())));
}

bool UIMultiplayerLobbyDriver::PlayRandomEmote(EmoteGroup emoteGroup, std::string& chosenName) {
    // In the order of `EmoteGroup`, whose value is the index; a new group needs its list at the
    // same position.
    const std::array groups{&centreAnims, &leftAnims, &rightAnims, &upAnims, &downAnims};
    const std::vector<std::string>& clips = *groups.at(static_cast<std::size_t>(emoteGroup));
    if (clips.empty()) return false;
    // Written even if the driver then refuses the clip, so the name means something only when the
    // result is true.
    chosenName = clips[GlobalRandom::Range(0, static_cast<int>(clips.size()))];
    return PlayEmote(chosenName);
}

void UIMultiplayerLobbyDriver::RandomizeStanceTime() {
    stanceTime = GlobalRandom::Range(emoteRepeatMin, emoteRepeatMax);
}

void UIMultiplayerLobbyDriver::OnIdleEnter() {
    VarySpeed(IDLE_CLIP);
    driver->CrossFadeQueued(IDLE_CLIP, FADE_SECONDS);
    RandomizeStanceTime();
}

void UIMultiplayerLobbyDriver::OnIdleUpdate() {
    if (!playRandomEmotes || emoteNames.empty() || stateMachine.CurrentStateTime() <= stanceTime) return;
    // If the model lacks the clip, the driver stays idle with its rest already over, and another
    // name is drawn in the next frame.
    PlayEmote(emoteNames[GlobalRandom::Range(0, static_cast<int>(emoteNames.size()))]);
}

void UIMultiplayerLobbyDriver::OnEmoteEnter() {
    VarySpeed(emoteName);
    driver->CrossFade(emoteName, FADE_SECONDS);
}

void UIMultiplayerLobbyDriver::OnEmoteUpdate() {
    const AnimationState& clip = *driver->Find(emoteName);
    // Leaves early enough to fade before the clip runs out: one of 3 seconds is left once past
    // 2.1, and a fade of 0.8 ends at 2.9. A clip shorter than 0.9 seconds is left at the first
    // update.
    if (clip.time > clip.length() - FADE_SECONDS - FADE_MARGIN || !clip.enabled) stateMachine.ChangeState(&idle);
}

void UIMultiplayerLobbyDriver::VarySpeed(std::string_view clipName) {
    if (AnimationState* clip = driver->Find(clipName)) {
        // Between 0.9 and 1.1 of normal speed, drawn anew each time a state is entered.
        clip->speed = GlobalRandom::Range(1.0f - SPEED_SPREAD, 1.0f + SPEED_SPREAD);
    }
}
