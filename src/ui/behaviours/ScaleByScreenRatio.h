#pragma once

#include "engine/scene/Component.h"

/// Scales its object with the screen's aspect ratio, for what has little room on a narrow screen.
class ScaleByScreenRatio final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    /// Every frame, since the window can be resized.
    void Update() override;

    float maxScale = 1.3f;
    float minScale = 0.8f;
    float multiplier = 0.462f;  ///< of width over height
};
