/*
 * Shows a value by resizing the fill widget along one axis.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Widget.h"

void ProgressBar::Declare(Fields& fields) {
    fields.Require("fill", fill);
    fields.Add("vertical", vertical);
    fields.Add("value", value_);
}

void ProgressBar::SetValue(float value) {
    value_ = Math::Clamp01(value);
    float& length = vertical ? fill->size.y : fill->size.x;
    // Measured before the length is overwritten. A fill of 200 goes to 50 at 0.25 and then to 100
    // at 0.5, not to a share of 50.
    if (fullLength == 0.0f) fullLength = length;
    length = fullLength * value_;
}
