#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

class Fields;

namespace Brumblo::RaceTrack {

/// One line of a circuit's file that stands for any number of scenery items. Lengths are metres.
struct SceneryRule {
    enum class Layout {
        Row,      ///< along the road
        Scatter,  ///< all over the ground, in random order
        Spot,     ///< one item, whatever else is there
    };
    enum class Side {
        Left,
        Right,
        Both,
        Outside,  ///< of the bends that are tighter than `bend`
        Over,     ///< spanning the road
    };

    Layout layout = Layout::Row;
    std::vector<std::string> items;  ///< templates under "TrackItems/Scenery/"; a row takes them in turn
    float radius = 1.0f;             ///< of the ground that an item needs; where it is taken, none is placed
    Vector2 gap{1.5f, 1.5f};         ///< least and most, from the nearest wall to an item's middle
    float spacing = 0.0f;            ///< between neighbours; a row without it is one item
    std::optional<float> height;     ///< in the world, for what does not stand on the ground
    /// Across and along the road, for an item too long for its radius: the rectangle that it stands on, which it
    /// claims as well.
    std::optional<Vector2> footprint;

    // A row.
    Side side = Side::Both;
    float from = 0.0f;        ///< t; negative before the start line
    std::optional<float> to;  ///< by default a lap on; one that is less than `from` is reached the long way round
    float bend = 70.0f;

    // A scatter.
    float reach = 236.0f;    ///< from the origin
    float clearings = 0.0f;  ///< 0 for none, 0.5 for half of the ground

    // A spot.
    Vector2 spot;  ///< x and z in the world

    /// In content the items are listed under "row", "scatter" or "spot", and a spot's place is "at".
    void Declare(Fields& fields);
};

}  // namespace Brumblo::RaceTrack
