/*
 * Draws into multisampled colour and depth renderbuffers, then averages the colour samples into an
 * ordinary texture. The constructor attaches both to one frame buffer; after drawing there,
 * Resolve must be called before the texture shows the result. Depth is not carried over.
 */
#include "engine/render/gl/MultisampleBuffer.h"

#include "engine/render/gl/GpuTexture.h"

namespace {

constexpr GLsizei SAMPLES = 4;  // the most that every OpenGL ES 3.0 device must offer

}  // namespace

MultisampleBuffer::MultisampleBuffer(int width, int height) : resolved(width, height) {
    resolved.filter = Texture::Filter::Point;
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, resolved.width(), resolved.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

const Texture& MultisampleBuffer::Resolve() {
    const GLuint target = GpuTexture::Of(resolved).FrameBuffer(false);
    const GLint width = resolved.width(), height = resolved.height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // The scissor test also clips blits, so one left on would leave part of the texture stale. It
    // stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return resolved;
}
