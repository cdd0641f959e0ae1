#pragma once

#include "engine/scene/Component.h"

/// Makes a blinking widget start fully visible each time it is shown.
class UIBlinkInit : public Component {
private:
    void OnEnable() override;
};
