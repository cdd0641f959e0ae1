/*
 * Sizes a widget to its parent widget or to the canvas, less the margins, and moves it so that its
 * pivot fits the result. OnEnable looks both widgets up and Apply uses them as kept, so a new
 * parent counts from the next enabling.
 */
#include "engine/widgets/layout/Stretch.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/canvas/Canvas.h"

void Stretch::Declare(Fields& fields) {
    fields.Add("over", over);
    fields.Add("axes", axes);
    fields.Add("margin", margin);
    if (!GetComponent<Widget>()) fields.Fail("needs a Widget, a Sprite or a Label on its object");
}

void Stretch::OnEnable() {
    widget = GetComponent<Widget>();
    const Transform* parent = transform().parent();
    // A parent without a widget leaves this empty, and Apply then falls back to the canvas.
    parentWidget = over == Over::Parent && parent ? parent->gameObject().GetComponent<Widget>() : nullptr;
    Apply();
}

void Stretch::Apply() {
    const Rect outer = parentWidget ? parentWidget->LocalRect() : RectAround(Pivot::Center, Canvas::Size());
    // Margins wider than the outer rectangle give a size of 0, not a negative one.
    const Rect inner{outer.x + margin.left, outer.y + margin.bottom,
                     std::max(outer.width - margin.left - margin.right, 0.0f),
                     std::max(outer.height - margin.bottom - margin.top, 0.0f)};
    // Uneven margins shift the widget: 400 wide around 0 with a left margin of 100 leaves -100 to
    // 200, so a centre pivot goes to x = 50.
    const Vector2 point = PivotPoint(inner, widget->pivot);

    Vector3 position = transform().localPosition();
    if (axes != Axes::Vertical) {
        widget->size.x = inner.width;
        position.x = point.x;
    }
    if (axes != Axes::Horizontal) {
        widget->size.y = inner.height;
        position.y = point.y;
    }
    if (position != transform().localPosition()) transform().SetLocalPosition(position);
}
