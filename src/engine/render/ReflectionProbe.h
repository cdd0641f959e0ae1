#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Lets gloss mirror what lies around one spot, in place of the bare sky: the mean colours above and below its horizon.
class ReflectionProbe : public Component {
public:
    void Declare(Fields& fields) override;

    float farClipPlane = 300.0f;  ///< metres

    /// Looks around from where it stands. That draws the scene four times, so keep it rare on a software renderer.
    /// Does nothing with rendering off.
    void RenderProbe();

private:
    void OnCreate() override;
    void OnDisable() override;

    Handle<Camera> eye;
};
