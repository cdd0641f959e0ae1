#pragma once

#include "engine/scene/Component.h"

class Camera;
class MarkerUI;

/// Sits beside a renderer, and tells its name tag when the scene camera starts and stops drawing it.
class MarkerTarget : public Component {
public:
    void Initialise(Handle<MarkerUI> ui, Handle<Camera> camera);

private:
    void Update() override;

    Handle<MarkerUI> markerUI;
    Handle<Camera> sceneCamera;
    bool onScreen = false;
    bool didRenderLastFrame = false;
};
