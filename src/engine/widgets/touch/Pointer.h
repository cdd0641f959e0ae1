#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class TouchArea;

/// One finger on the interface, from its press to its release. Positions are pixels from the screen's lower left.
struct Pointer {
    enum class ClickRule {
        OverArea,  ///< a release over the pressed area is a click
        Unmoved,   ///< and only if the finger has not dragged
        Always,    ///< wherever it is released
    };

    int id = 0;
    Vector2 position;
    Vector2 totalDelta;  ///< since the press
    bool dragging = false;
    ClickRule clickRule = ClickRule::OverArea;  ///< a listener may change it for this press
    Handle<TouchArea> area;                     ///< what was pressed

    /// In the interface's world space, where the screen spans heights -1 to 1.
    [[nodiscard]] Vector3 WorldPosition() const;
};
