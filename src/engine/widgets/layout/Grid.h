#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/layout/Pivot.h"

/// Lays its active children out in equal cells, left to right and then downwards, when enabled and when asked.
class Grid : public Component {
public:
    void Declare(Fields& fields) override;

    void Reposition();
    /// Late in this frame, or when it is next enabled.
    void RepositionLater() { pending = true; }

    Vector2 cell{200.0f, 200.0f};
    int columns = 0;              ///< 0 for one row, 1 for one column
    Pivot pivot = Pivot::Center;  ///< of the rectangle through the centres of the outermost cells

private:
    void OnEnable() override { Reposition(); }
    void LateUpdate() override;

    bool pending = false;
};
