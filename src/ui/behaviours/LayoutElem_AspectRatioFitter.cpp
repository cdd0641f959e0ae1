/*
 * Derives one side of a widget from the other in every Update. Declare reports a missing widget or
 * an aspect that is not positive, since Update relies on both.
 */
#include "ui/behaviours/LayoutElem_AspectRatioFitter.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/widgets/Widget.h"

void LayoutElem_AspectRatioFitter::Declare(Fields& fields) {
    fields.Add("alignment", alignment);
    fields.Add("aspect", aspect);
    if (aspect <= 0.0f) fields.Fail("needs an aspect above 0");
    widget = GetComponent<Widget>();
    if (!widget) fields.Fail("needs a widget on its object");
}

void LayoutElem_AspectRatioFitter::Update() {
    Vector2& size = widget->size;
    // The leading side loses its fraction first: width 101.7 at aspect 2 gives height 50.5.
    if (alignment == Fitting::widthControlsHeight) size.y = std::trunc(size.x) / aspect;
    if (alignment == Fitting::heightControlsWidth) size.x = std::trunc(size.y) * aspect;
}
