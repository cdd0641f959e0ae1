#pragma once

#include "engine/scene/Component.h"

/// The part of the selection panel that holds a driver's race number, nationality and fitness.
class UIshopDriverOptions : public Component {
public:
    void Declare(Fields& fields) override;

    void SetCycleOptionsButtonsVisible(bool visible);

private:
    std::vector<Handle<GameObject>> cycleOptionsButtons;
};
