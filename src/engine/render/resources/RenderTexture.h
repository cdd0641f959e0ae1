#pragma once

#include "engine/render/resources/Texture.h"

/// A texture that a camera draws into (`Camera::targetTexture`). The picture lives on the graphics device alone, so
/// its pixels read as transparent. It is freed when the last holder lets go of it.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {
        isRenderTarget = true;
        wrap = Wrap::Clamp;
        mipmaps = false;
    }
};
