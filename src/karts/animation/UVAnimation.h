#pragma once

#include "engine/scene/Component.h"

class Renderer;

/// Scrolls a renderer's texture.
class UVAnimation : public Component {
public:
    void Declare(Fields& fields) override;

    Handle<Renderer> target;
    float scrollSpeed_X = 0.5f;  ///< texture widths per second
    float scrollSpeed_Y = 0.5f;

private:
    void Update() override;
};
