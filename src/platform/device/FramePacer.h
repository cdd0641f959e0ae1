#pragma once

#include <chrono>

/// Holds a loop to a frame rate, for where waiting on the display does not.
class FramePacer {
public:
    /// Sleeps out the rest of the frame, and returns the seconds since the last call.
    double WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};
