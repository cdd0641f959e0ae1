#include "platform/device/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    // Counting from the last deadline keeps oversleeping from adding up; a slow frame is not made up for.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}
