#pragma once

#include "engine/scene/Component.h"

/// Has the interface drawn over the camera on its object.
class ModeMenuBaseCam : public Component {
private:
    void OnEnable() override;
};
