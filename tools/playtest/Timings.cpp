/*
 * Times a call on the steady clock, which changes to the system time don't disturb.
 */
#include "playtest/Timings.h"

#include <chrono>

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
