/*
 * Converts the pointer's screen position to canvas world space, with z at 0.
 */
#include "engine/widgets/Pointer.h"

#include "engine/widgets/Canvas.h"

Vector3 Pointer::WorldPosition() const {
    const Vector2 world = Canvas::ScreenToWorld(position);
    return {world.x, world.y, 0.0f};
}
