/*
 * Maps the finger's pixels through the canvas to a point at depth 0.
 */
#include "engine/widgets/touch/Pointer.h"

#include "engine/widgets/canvas/Canvas.h"

Vector3 Pointer::WorldPosition() const {
    const Vector2 world = Canvas::ScreenToWorld(position);
    return {world.x, world.y, 0.0f};
}
