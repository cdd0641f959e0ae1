#pragma once

#include <optional>

#include "karts/KartsFwd.h"
#include "playtest/drivers/DrivingLine.h"

/// A test driver's eyes and judgement: what the kart should do now to stay on its line.
class LineFollower {
public:
    struct Style {
        float roadShare;  ///< see `DrivingLine`
        float lookAhead;  ///< seconds
    };

    struct Wish {
        float steering = 0.0f;    ///< -1..1 of full lock
        float speedLimit = 0.0f;  ///< m/s, the fastest that the corners ahead allow here
    };

    explicit LineFollower(Style style) : style(style) {}

    [[nodiscard]] Wish Look(const VehicleDynamicsPlayer& kart);

private:
    Style style;
    std::optional<DrivingLine> line;
    int plannedForLap = 0;  ///< items come and go, so each lap gets a line of its own
};
