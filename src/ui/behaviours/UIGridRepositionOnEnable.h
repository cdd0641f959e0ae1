#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// Has a grid lay its children out again late in the frame in which this object is shown.
class UIGridRepositionOnEnable : public Component {
public:
    void Declare(Fields& fields) override;

    Handle<Grid> grid;  ///< the one on its own object unless set

private:
    void OnEnable() override;
};
