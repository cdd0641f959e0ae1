/*
 * Works out the position afresh in each LateUpdate, so the object follows a change of screen size.
 */
#include "engine/widgets/layout/Anchor.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/widgets/canvas/Canvas.h"

void Anchor::Declare(Fields& fields) {
    fields.Require("to", to);
    fields.Add("offset", offset);
    fields.Add("maxWidth", maxWidth);
}

void Anchor::Apply() {
    Vector2 screen = Canvas::Size();
    // On a canvas 2730 wide, a `maxWidth` of 2048 puts a Right anchor at x = 1024 instead of 1365.
    if (maxWidth > 0.0f) screen.x = std::min(screen.x, maxWidth);
    const Vector2 point = PivotPoint(RectAround(Pivot::Center, screen), to) + offset;
    const Vector3 position{point.x, point.y, 0.0f};
    if (position != transform().localPosition()) transform().SetLocalPosition(position);
}
