#include "platform/multiplayer/SharedClock.h"

#include <algorithm>

namespace {
constexpr std::size_t READINGS_KEPT = 32;
}

void SharedClock::AddReading(double askedAt, double serverTime, double answeredAt) {
    const double roundTrip = answeredAt - askedAt;
    if (roundTrip < 0.0) return;
    readings.push_back({roundTrip, serverTime + roundTrip / 2 - answeredAt});
    if (readings.size() > READINGS_KEPT) readings.pop_front();
    // The quickest answer had the least time to be held up on one leg more than on the other.
    offset_ = std::ranges::min_element(readings, {}, &Reading::roundTrip)->offset;
}
