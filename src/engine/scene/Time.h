#pragma once

#include <cstdint>

/// The game's only clocks. They move once a frame, by what the engine is told has passed. Times are seconds.
namespace Time {

inline constexpr float FIXED_DELTA_TIME = 0.02f;

/// Calendar time is counted in ticks of 100 ns since the year 1 began, in UTC.
inline constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
inline constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

/// This frame's game time; `FIXED_DELTA_TIME` inside a physics step.
[[nodiscard]] float deltaTime();
/// This frame's real time, whatever the time scale. After a stall it is cut short, as `deltaTime` is, though
/// `unscaledTime` is not.
[[nodiscard]] float unscaledDeltaTime();
/// Game time since the start, which stands still while the time scale is 0.
[[nodiscard]] double time();
/// Real time since the start.
[[nodiscard]] double unscaledTime();
[[nodiscard]] std::int64_t frameCount();

[[nodiscard]] float timeScale();
/// Takes effect with the next frame.
void SetTimeScale(float scale);

[[nodiscard]] std::int64_t utcNowTicks();
/// Milliseconds since the system started, as they stood at launch. A replay supplies its seed here.
[[nodiscard]] int systemTickCount();

/// What the engine's loop calls.
namespace Loop {

void Reset(std::int64_t utcTicks, int systemTickCount);
/// Corrects the calendar after the device has slept or its clock was set.
void SetUtcNow(std::int64_t utcTicks);
void BeginFrame(double realSeconds);
/// Enters the next physics step if one is due; otherwise returns to frame time.
bool BeginFixedStep();
/// How far the frame lies between the last physics step and the next, 0..1.
[[nodiscard]] float FixedStepFraction();

}  // namespace Loop
}  // namespace Time
