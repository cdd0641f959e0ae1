#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// The stars won in the whole career, out of all that can be: "17/90".
class UIStarsDisplay : public Component {
public:
    void Declare(Fields& fields) override;

    void Refresh();

    Handle<Label> textLabel;
};
