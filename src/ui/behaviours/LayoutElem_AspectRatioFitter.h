#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// Keeps the widget on its object in shape while one of its sides is resized.
class LayoutElem_AspectRatioFitter final : public Component {
public:
    enum class Fitting { none, widthControlsHeight, heightControlsWidth };

    void Declare(Fields& fields) override;

private:
    void Update() override;

    Handle<Widget> widget;
    Fitting alignment = Fitting::none;
    float aspect = 1.0f;  ///< width over height
};
