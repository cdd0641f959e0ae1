#pragma once

#include "engine/math/Color.h"
#include "engine/widgets/canvas/CanvasElement.h"
#include "engine/widgets/layout/Pivot.h"

/// A rectangle of the interface, in canvas units. By itself it draws nothing, and serves as a container.
class Widget : public CanvasElement {
public:
    void Declare(Fields& fields) override;
    void Affect(CanvasState& state) const override;

    /// In the object's own space.
    [[nodiscard]] virtual Rect LocalRect() const { return RectAround(pivot, size); }

    /// Fades the widgets below this object too, which the rest of the colour does not.
    [[nodiscard]] float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = Math::Clamp01(alpha); }

    Vector2 size;
    Pivot pivot = Pivot::Center;  ///< the point of it that lies on the object's position
    Color color;
    int depth = 0;  ///< breaks tree order within a panel; added to that of the widgets above, and higher is in front
};
