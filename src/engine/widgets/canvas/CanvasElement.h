#pragma once

#include "engine/scene/Component.h"

class Brush;
struct CanvasState;

/// Base of what the canvas finds when it walks its objects to draw them or to place a touch.
class CanvasElement : public Component {
public:
    /// Changes what this object and everything below it inherit. Asked of disabled elements too.
    virtual void Affect(CanvasState&) const {}
    /// In the object's own space.
    virtual void Draw(Brush&) const {}
};
