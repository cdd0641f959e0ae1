#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

/// What an object of the canvas inherits from those above it.
struct CanvasState {
    Color tint;
    int panelDepth = 0;
    int widgetDepth = 0;
    bool solid = true;        ///< stops touches
    bool interactive = true;  ///< answers the touches that it stops

    /// A button's squash is only drawn, so that it never fights a tween of the same transform: a world point is shown
    /// at point × `squashScale` + `squashOffset`.
    Vector2 squashScale{1.0f, 1.0f};
    Vector2 squashOffset;
};
