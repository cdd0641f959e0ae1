#pragma once

#include "engine/widgets/canvas/Canvas.h"

/// The pixel, counted from the screen's lower left corner, under a point given in the units of a canvas that fills the
/// screen.
[[nodiscard]] inline Vector2 PixelUnder(Vector2 canvasPoint) {
    return Canvas::WorldToScreen(canvasPoint / (Canvas::HEIGHT / 2));
}
