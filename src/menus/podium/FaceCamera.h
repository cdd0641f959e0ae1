#pragma once

#include "engine/scene/Component.h"

/// Keeps a flat picture square to a camera.
class FaceCamera final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void LateUpdate() override;

    Handle<Transform> cam;  ///< the main camera, unless set
};
