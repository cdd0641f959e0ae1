#pragma once

#include "engine/scene/Component.h"

/// Rolls its object as the device is rolled.
class GyroCamera : public Component {
private:
    void Update() override;
};
