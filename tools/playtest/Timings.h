#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// The sample that so many percent of them do not exceed; zero when there are none.
template <class Number>
[[nodiscard]] Number Percentile(std::vector<Number> samples, std::size_t percent) {
    if (samples.empty()) return {};
    const auto sample = samples.begin() + static_cast<std::ptrdiff_t>((samples.size() - 1) * percent / 100);
    std::ranges::nth_element(samples, sample);
    return *sample;
}

/// By the wall clock.
[[nodiscard]] double MillisecondsOf(const std::function<void()>& work);
