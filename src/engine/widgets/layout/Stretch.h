#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/layout/Insets.h"

class Widget;

/// Keeps the widget on its object as large as the screen, or as the widget of its parent, less a margin.
/// It owns the widget's size and the object's position along the axes that it stretches.
class Stretch : public Component {
public:
    enum class Over { Screen, Parent };
    enum class Axes { Both, Horizontal, Vertical };

    void Declare(Fields& fields) override;

    Over over = Over::Screen;
    Axes axes = Axes::Both;
    Insets margin;

private:
    void OnEnable() override;
    void LateUpdate() override { Apply(); }
    void Apply();

    Handle<Widget> widget, parentWidget;
};
