#include "platform/multiplayer/SharedClock.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::size_t READINGS_KEPT = 32;
}

void SharedClock::AddReading(double askedAt, double serverTime, double answeredAt) {
    const double roundTrip = answeredAt - askedAt;
    if (roundTrip < 0.0) return;
    const Reading latest{roundTrip, serverTime + roundTrip / 2 - answeredAt};
    // Each answer bounds the offset to within half its round trip. An older reading whose bounds miss the latest's
    // was taken before one of the clocks jumped (the local one stands still while the device sleeps), and however
    // quick it was, it no longer tells the time.
    std::erase_if(readings, [&latest](const Reading& older) {
        return std::abs(older.offset - latest.offset) > (older.roundTrip + latest.roundTrip) / 2;
    });
    readings.push_back(latest);
    if (readings.size() > READINGS_KEPT) readings.pop_front();
    // The quickest answer had the least time to be held up on one leg more than on the other.
    offset_ = std::ranges::min_element(readings, {}, &Reading::roundTrip)->offset;
}
