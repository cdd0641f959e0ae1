/*
 * Sets a uniform local scale from the screen's aspect ratio, kept within two limits.
 */
#include "ui/behaviours/ScaleByScreenRatio.h"

#include "engine/assets/Fields.h"
#include "engine/input/Screen.h"

void ScaleByScreenRatio::Declare(Fields& fields) {
    fields.Add("maxScale", maxScale);
    fields.Add("minScale", minScale);
    fields.Add("multiplier", multiplier);
}

void ScaleByScreenRatio::Update() {
    // With the defaults, 16:9 gives about 0.82, while 4:3 gives 0.62 and is raised to 0.8.
    transform().SetLocalScale(Vector3::ONE * Math::Clamp(multiplier * Screen::aspect(), minScale, maxScale));
}
