/*
 * Gives a camera a frame buffer to draw in and hands the result back as a texture. With
 * multisampling, drawing goes to renderbuffers and Resolve averages their colour into the picture;
 * without it, drawing goes straight into the picture, which then has a depth buffer of its own.
 */
#include "engine/render/gl/SceneBuffer.h"

#include "engine/render/gl/GpuTexture.h"

namespace {

constexpr GLsizei SAMPLES_A_PIXEL = 4;  // the most that every OpenGL ES 3.0 device must offer

}  // namespace

SceneBuffer::Samples::Samples(Format format) {
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    const auto attach = [&](GLuint buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES_A_PIXEL, storage, format.width, format.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    // Four samples a pixel take room, and on a software renderer it is the computer's own memory.
    attach(depth, format.roomDeep ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

SceneBuffer::SceneBuffer(Format format) : format(format), picture(format.width, format.height) {
    if (format.multisampled) samples.emplace(format);
}

GLuint SceneBuffer::FrameBuffer() {
    return samples ? samples->frameBuffer : GpuTexture::Of(picture).FrameBuffer(true);
}

// Depth of 24 bits is counted as four bytes. At 100 by 100 pixels that makes 8 * 4 * 10000 =
// 320000 bytes, or 240000 when room deep.
std::size_t SceneBuffer::sampleBytes() const {
    if (!samples) return 0;
    const std::size_t colorAndDepth = 4 + (format.roomDeep ? 2 : 4);
    return colorAndDepth * SAMPLES_A_PIXEL * static_cast<std::size_t>(format.width) * format.height;
}

const Texture& SceneBuffer::Resolve() {
    if (!samples) return picture;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GpuTexture::Of(picture).FrameBuffer(false));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples->frameBuffer);
    // A scissor rectangle would clip the blit too. The test is left off for whatever draws next.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, format.width, format.height, 0, 0, format.width, format.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    return picture;
}
