/*
 * Hands alpha and depth down the tree through the canvas state: an alpha of 0.5 under 0.5 gives
 * 0.25, while depths add.
 */
#include "engine/widgets/Widget.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/canvas/CanvasState.h"

void Widget::Declare(Fields& fields) {
    fields.Add("size", size);
    fields.Add("pivot", pivot);
    fields.Add("color", color);
    fields.Add("alpha", color.a);
    fields.Add("depth", depth);
}

void Widget::Affect(CanvasState& state) const {
    state.tint.a *= color.a;
    state.widgetDepth += depth;
}
