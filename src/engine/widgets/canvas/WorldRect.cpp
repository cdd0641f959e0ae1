/*
 * Finds upright bounds in the world and tests such rectangles for overlap.
 */
#include "engine/widgets/canvas/WorldRect.h"

#include <cmath>

#include "engine/scene/Transform.h"

Rect WorldRect(const Transform& transform, Rect local) {
    const Matrix4& matrix = transform.localToWorld();
    const Vector3 centre = matrix.MultiplyPoint({local.center().x, local.center().y, 0.0f});
    const Vector3 across = matrix.Column(0) * local.width;
    const Vector3 up = matrix.Column(1) * local.height;
    // Absolute values keep turned edges from cancelling out: a rectangle of 4 by 2 turned by 90
    // degrees gives 2 by 4.
    const Vector2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, size.x, size.y};
}

bool Overlap(Rect a, Rect b) {
    return a.x <= b.max().x && b.x <= a.max().x && a.y <= b.max().y && b.y <= a.max().y;
}
