#pragma once

#include <vector>

#include "engine/math/Vector2.h"

class Fields;
class Transform;

/// Where the rounds lie on the level map, and how far its painting reaches. Canvas units, y up the map.
/// The painting is made from the same file, so its road always runs through the stops.
struct LevelMapRoute {
    void Declare(Fields& fields);

    /// Puts `container` on the first stop and gives it a child for each further one, named so that they sort in order.
    void MarkStops(Transform& container) const;

    std::vector<Vector2> stops;
    float south = 0.0f;  ///< the lower edge of the first strip
    int stripCount = 0;
    Vector2 stripSize;
};
