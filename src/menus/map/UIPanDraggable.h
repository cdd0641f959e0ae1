#pragma once

#include "engine/scene/Component.h"

/// Lets a finger on this object's touch area scroll the map that it lies on.
class UIPanDraggable : public Component {
private:
    void OnCreate() override;
};
