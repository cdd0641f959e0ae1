#pragma once

#include <deque>

/// The server's clock, worked out from its answers to "what time is it?". Times are seconds.
class SharedClock {
public:
    /// `askedAt` and `answeredAt` are on the local clock.
    void AddReading(double askedAt, double serverTime, double answeredAt);

    [[nodiscard]] int readingCount() const { return static_cast<int>(readings.size()); }
    /// What to add to the local clock.
    [[nodiscard]] double offset() const { return offset_; }

private:
    struct Reading {
        double roundTrip, offset;
    };

    std::deque<Reading> readings;  ///< the latest few, since clocks drift
    double offset_ = 0.0;
};
