/*
 * Turns a queue of input events into one steady picture of touches, keys and tilt for each frame.
 * `Feed` appends events, and `Loop::BeginFrame` takes them from the front until one would hide an
 * earlier change. That event and those behind it wait for the next frame, so their order is kept.
 * The sensor reading skips the queue and counts at once. Everything shares `state`, which has no
 * lock, so feeding and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace Input {
namespace {

constexpr float FULL_VIRTUAL_TILT = 0.5f;  // g: a lean of 30 degrees
// A full lean takes 0.2 seconds to build and 0.1 seconds to fall back to upright.
constexpr float TILT_IN_RATE = 2.5f;       // g a second
constexpr float TILT_OUT_RATE = 5.0f;

struct KeyChange {
    Key key;
    bool down;
};

struct Release {};

using KeySet = std::bitset<32>;

struct State {
    std::deque<std::variant<Touch, KeyChange, Release>> queue;
    std::vector<Touch> touches;
    KeySet held, heldBefore;
    std::optional<Vector3> sensor;
    float virtualTilt = 0.0f;
} state;

// The value of a key is its place in a `KeySet`, so `Key` may have at most 32 values.
std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

// Each `Take` returns false for an event that would hide an earlier one of this frame, and so waits for the next.
bool Take(const Touch& event) {
    const auto touch = std::ranges::find(state.touches, event.id, &Touch::id);
    if (touch == state.touches.end()) {
        // A move or an end for an unknown id, such as one canceled earlier, is used up without
        // effect. Holding it back would block the queue.
        if (event.phase == Touch::Phase::Began) state.touches.push_back(event);
        return true;
    }
    // A touch that began this frame must show as such until the next, and one that ended must be
    // erased before its id can begin again.
    if (touch->phase == Touch::Phase::Began || !touch->IsDown()) return false;
    // Moves within a frame add up: from x 10 to 14 and then to 20 gives a delta of 10.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->pressure = event.pressure;
    touch->phase = event.IsDown() ? Touch::Phase::Moved : event.phase;
    return true;
}

bool Take(KeyChange change) {
    // One change per key and frame: if a press and its release are queued together, the release
    // waits and the key is held for a whole frame.
    if (state.held[Bit(change.key)] != state.heldBefore[Bit(change.key)]) return false;
    state.held[Bit(change.key)] = change.down;
    return true;
}

bool Take(Release) {
    const bool touchBegan =
        std::ranges::any_of(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Began; });
    // Waits like any other event, or a press from this frame would vanish before the game saw it.
    if (state.held != state.heldBefore || touchBegan) return false;
    state.held.reset();
    for (Touch& touch : state.touches) touch.phase = Touch::Phase::Canceled;
    return true;
}

void EaseVirtualTilt(float seconds) {
    // Opposite keys held together cancel out and let the tilt return to upright.
    const int direction = int{IsHeld(Key::Right) || IsHeld(Key::D)} - int{IsHeld(Key::Left) || IsHeld(Key::A)};
    const float target = static_cast<float>(direction) * FULL_VIRTUAL_TILT;
    // Leaning against the present tilt uses the faster rate until the tilt reaches or passes zero,
    // then the slower one.
    const bool leaningIn = direction != 0 && target * state.virtualTilt >= 0.0f;
    state.virtualTilt =
        Math::MoveTowards(state.virtualTilt, target, (leaningIn ? TILT_IN_RATE : TILT_OUT_RATE) * seconds);
}

}  // namespace

std::span<const Touch> touches() {
    return state.touches;
}

bool IsHeld(Key key) {
    return state.held[Bit(key)];
}

bool WasPressed(Key key) {
    return state.held[Bit(key)] && !state.heldBefore[Bit(key)];
}

Vector3 acceleration() {
    const float lean = state.virtualTilt;
    // The second component completes the vector to a length of 1 g: a lean of 0.5 gives y of about
    // -0.866, which `deviceRoll` reads as 30 degrees.
    return state.sensor.value_or(Vector3{lean, -std::sqrt(1.0f - lean * lean), 0.0f});
}

float deviceRoll() {
    return std::asin(Math::Clamp(acceleration().Normalized().x, -1.0f, 1.0f)) * Math::RAD_TO_DEG;
}

void Feed::TouchDown(int id, Vector2 position, float pressure) {
    state.queue.emplace_back(Touch{id, Touch::Phase::Began, position, {}, pressure});
}

void Feed::TouchMove(int id, Vector2 position, float pressure) {
    state.queue.emplace_back(Touch{id, Touch::Phase::Moved, position, {}, pressure});
}

void Feed::TouchUp(int id, Vector2 position) {
    state.queue.emplace_back(Touch{id, Touch::Phase::Ended, position, {}, 0.0f});
}

void Feed::SetKey(Key key, bool down) {
    state.queue.emplace_back(KeyChange{key, down});
}

void Feed::SetAcceleration(std::optional<Vector3> gravity) {
    state.sensor = gravity;
}

void Feed::ReleaseAll() {
    state.queue.emplace_back(Release{});
}

void Loop::Reset() {
    state = {};
}

void Loop::BeginFrame(float realSeconds) {
    // Must come before any event is taken, since each `Take` and `WasPressed` compare against the
    // keys of the last frame.
    state.heldBefore = state.held;
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : state.touches) {
        touch.phase = Touch::Phase::Stationary;
        touch.delta = {};
    }
    while (!state.queue.empty() && std::visit([](const auto& event) { return Take(event); }, state.queue.front())) {
        state.queue.pop_front();
    }
    EaseVirtualTilt(realSeconds);
}

}  // namespace Input
