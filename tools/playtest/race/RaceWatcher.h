#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Handle.h"
#include "race/RaceFwd.h"

/// Keeps count of the mishaps of every kart in the current race.
class RaceWatcher final : public Watchable {
public:
    struct Mishaps {
        int redrops = 0;
        int wallHits = 0;
        float longestScrape = 0.0f;  ///< seconds along a wall
    };

    /// Once the karts have been built.
    RaceWatcher();

    /// After every frame.
    void Look();

    [[nodiscard]] Mishaps player() const { return Total(true); }
    [[nodiscard]] Mishaps bots() const { return Total(false); }
    /// The player's race time at each coin picked up.
    [[nodiscard]] const std::vector<float>& coinTimes() const { return coinTimes_; }
    /// Of every kart's pose: equal only for races that ran exactly alike.
    [[nodiscard]] std::uint64_t StateHash() const;

private:
    struct Watched {
        std::shared_ptr<Racer> racer;
        Mishaps mishaps;
        double firstTouch = 0.0;  ///< of the latest scrape, in game time
        double lastTouch = 0.0;
    };

    [[nodiscard]] Mishaps Total(bool ofPlayer) const;

    std::vector<Watched> karts;  ///< in grid order
    std::vector<float> coinTimes_;
};
