/*
 * Holds the game's clocks in one shared record, which the `Loop` functions advance and the others
 * read. `BeginFrame` adds the frame's time, then `BeginFixedStep` is called until it returns
 * false, taking one physics step's worth from `unsteppedTime` each time. What remains carries over
 * to the next frame.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace Time {
namespace {

// After a stall the game loses time rather than running a burst of physics steps that would stall it again.
constexpr double LONGEST_FRAME = 0.1;

struct Clocks {
    double time = 0.0;
    double unscaledTime = 0.0;
    double unsteppedTime = 0.0;
    float frameTime = 0.0f;
    float unscaledFrameTime = 0.0f;
    float scale = 1.0f;
    bool inFixedStep = false;
    std::int64_t frameCount = 0;
    std::int64_t utcTicksAtStart = 0;
    int systemTickCount = 0;
} clocks;

std::int64_t TicksSinceStart() {
    return static_cast<std::int64_t>(clocks.unscaledTime * TICKS_PER_SECOND);
}

}  // namespace

float deltaTime() {
    return clocks.inFixedStep ? FIXED_DELTA_TIME : clocks.frameTime;
}

float unscaledDeltaTime() {
    return clocks.unscaledFrameTime;
}

double time() {
    return clocks.time;
}

double unscaledTime() {
    return clocks.unscaledTime;
}

std::int64_t frameCount() {
    return clocks.frameCount;
}

float timeScale() {
    return clocks.scale;
}

void SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    clocks.scale = std::max(scale, 0.0f);
}

std::int64_t utcNowTicks() {
    return clocks.utcTicksAtStart + TicksSinceStart();
}

int systemTickCount() {
    return clocks.systemTickCount;
}

void Loop::Reset(std::int64_t utcTicks, int systemTickCount) {
    // Every clock not named here returns to its default, with the scale back at 1.
    clocks = {.utcTicksAtStart = utcTicks, .systemTickCount = systemTickCount};
}

void Loop::SetUtcNow(std::int64_t utcTicks) {
    // Moves the start so that the present reads as `utcTicks`: with 50 ticks elapsed, setting 1000
    // stores 950, and 950 + 50 gives 1000.
    clocks.utcTicksAtStart = utcTicks - TicksSinceStart();
}

void Loop::BeginFrame(double realSeconds) {
    const double step = std::min(realSeconds, LONGEST_FRAME);
    ++clocks.frameCount;
    // Takes the whole real time, while the rest use the capped step. A frame of 0.5 seconds at
    // scale 2 adds 0.5 here, but 0.1 * 2 = 0.2 to game time.
    clocks.unscaledTime += realSeconds;
    clocks.unscaledFrameTime = static_cast<float>(step);
    clocks.frameTime = clocks.unscaledFrameTime * clocks.scale;
    clocks.time += step * clocks.scale;
    clocks.unsteppedTime += step * clocks.scale;
}

bool Loop::BeginFixedStep() {
    // The call that returns false also switches `deltaTime` back to the frame's own time.
    clocks.inFixedStep = clocks.unsteppedTime >= FIXED_DELTA_TIME;
    if (clocks.inFixedStep) clocks.unsteppedTime -= FIXED_DELTA_TIME;
    return clocks.inFixedStep;
}

float Loop::FixedStepFraction() {
    return static_cast<float>(clocks.unsteppedTime / FIXED_DELTA_TIME);
}

}  // namespace Time
