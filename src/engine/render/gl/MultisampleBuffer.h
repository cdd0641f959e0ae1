#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlObject.h"

/// Somewhere to draw with smooth edges, and the texture that the result is gathered into.
class MultisampleBuffer {
public:
    MultisampleBuffer(int width, int height);

    [[nodiscard]] bool HasSize(int width, int height) const {
        return resolved.width() == width && resolved.height() == height;
    }
    [[nodiscard]] GLuint frameBuffer() const { return frameBuffer_; }
    [[nodiscard]] const Texture& Resolve();

private:
    GlObject frameBuffer_{glGenFramebuffers, glDeleteFramebuffers};
    GlObject color{glGenRenderbuffers, glDeleteRenderbuffers};
    GlObject depth{glGenRenderbuffers, glDeleteRenderbuffers};
    RenderTexture resolved;
};
