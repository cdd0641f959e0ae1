#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/gl/GlObject.h"

class Texture;

/// A texture on the graphics device. Its alpha is premultiplied there, so that filtering leaves no dark fringes.
class GpuTexture {
public:
    /// Uploads it if it has changed.
    [[nodiscard]] static GpuTexture& Of(const Texture& texture);

    [[nodiscard]] GLuint name() const { return texture; }
    [[nodiscard]] bool isOpaque() const { return opaque; }

    /// What draws into it; made when first asked for.
    [[nodiscard]] GLuint FrameBuffer(bool withDepth);

private:
    void Upload(const Texture& source);

    GlObject texture{glGenTextures, glDeleteTextures};
    std::optional<GlObject> frameBuffer, depthBuffer;
    GLsizei width = 0, height = 0;
    std::uint32_t revision = 0;
    bool opaque = false;
};
