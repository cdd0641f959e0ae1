#include "engine/render/gl/GpuTexture.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"

namespace {

bool IsOpaque(std::span<const std::uint8_t> rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 255) return false;
    }
    return true;
}

std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> rgba) {
    std::vector<std::uint8_t> result(rgba.begin(), rgba.end());
    for (std::size_t i = 0; i < result.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel)
            result[channel] = static_cast<std::uint8_t>((result[channel] * result[i + 3] + 127) / 255);
    }
    return result;
}

}  // namespace

GpuTexture& GpuTexture::Of(const Texture& texture) {
    std::shared_ptr<GpuTexture>& copy = texture.gpu.resource;
    if (!copy || !copy->texture.IsValid()) copy = std::make_shared<GpuTexture>();
    if (copy->revision != texture.revision) copy->Upload(texture);
    return *copy;
}

GLuint GpuTexture::FrameBuffer(bool withDepth) {
    if (!frameBuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer.emplace(glGenFramebuffers, glDeleteFramebuffers));
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        constexpr GLfloat TRANSPARENT[4] = {};
        glDisable(GL_SCISSOR_TEST);
        glClearBufferfv(GL_COLOR, 0, TRANSPARENT);
    }
    if (withDepth && !depthBuffer) {
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer.emplace(glGenRenderbuffers, glDeleteRenderbuffers));
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, *frameBuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depthBuffer);
    }
    return *frameBuffer;
}

void GpuTexture::Upload(const Texture& source) {
    revision = source.revision;
    width = source.width();
    height = source.height();
    glActiveTexture(GL_TEXTURE0 + UPLOAD_UNIT);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto store = [this](GLint internalFormat, GLenum format, const void* pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    };

    if (source.isRenderTarget) {
        store(GL_RGBA8, GL_RGBA, nullptr);
        return;
    }
    if (source.format() == Texture::Format::Alpha) {
        store(GL_R8, GL_RED, source.bytes().data());
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    } else {
        opaque = IsOpaque(source.bytes());
        store(GL_RGBA8, GL_RGBA, opaque ? source.bytes().data() : Premultiplied(source.bytes()).data());
    }
    if (source.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    source.ForgetDecodedPixels();
}
