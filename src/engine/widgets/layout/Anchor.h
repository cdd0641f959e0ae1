#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/layout/Pivot.h"

/// Keeps its object at an edge or a corner of the screen, as though its parent stood in the screen's centre: a parent
/// that slides takes it along. It owns the object's position, so animate a child or the parent.
class Anchor : public Component {
public:
    void Declare(Fields& fields) override;

    Pivot to = Pivot::Center;
    Vector2 offset;
    float maxWidth = 0.0f;  ///< a wider screen counts as this wide; 0 for no limit

private:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();
};
