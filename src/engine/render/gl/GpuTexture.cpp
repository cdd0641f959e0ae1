/*
 * Keeps copies of textures in OpenGL, decodes pictures on other threads and frees those that have
 * long been idle. Expect starts decoding early; Of returns a copy ready for use, waiting for the
 * decoder if it must. Both go through Wanted, which stamps the copy with the current frame, and
 * EvictIdle uses these stamps to free the longest unused first. An evicted picture returns through
 * the same path the next time it is wanted.
 */
#include "engine/render/gl/GpuTexture.h"

#include <algorithm>
#include <semaphore>

#include "engine/render/gl/Program.h"
#include "engine/render/resources/Texture.h"

namespace {

// A full chain of mipmaps adds a third, which makes four bytes about five.
constexpr std::size_t BYTES_A_PIXEL = 4, BYTES_A_PIXEL_WITH_MIPMAPS = 5;
/// A picture takes twice its size while it is being decoded, so only a few are at a time.
constexpr int DECODERS = 2;

// Weak, so that the list keeps no copy alive: each belongs to its texture, and EvictableBytes
// drops the entries that have expired.
std::vector<std::weak_ptr<GpuTexture>> everyTexture;
std::uint64_t frame = 0;

TextureLevels DecodeInTurn(Texture&& texture, TextureLevels::Use use) {
    static std::counting_semaphore<DECODERS> turns{DECODERS};
    turns.acquire();
    TextureLevels levels = TextureLevels::Of(std::move(texture), use);
    turns.release();
    return levels;
}

}  // namespace

GpuTexture& GpuTexture::Of(const Texture& texture, Use use) {
    GpuTexture& copy = Wanted(texture);
    // Expect sets the revision before the pixels exist, so a pending decoding also means that an
    // upload is due.
    if (copy.revision != texture.revision || copy.decoding.valid()) copy.Upload(texture, use);
    return copy;
}

void GpuTexture::Expect(const Texture& texture, Use use) {
    GpuTexture& copy = Wanted(texture);
    if (copy.revision == texture.revision || !texture.readFile) return;
    // Marks the decoding as begun, so that further calls for this revision do not start another.
    copy.revision = texture.revision;
    const float pixels =
        static_cast<float>(texture.width() * texture.height()) * texture.deviceScale * texture.deviceScale;
    // An estimate made before decoding, so pictures still on their way count towards the budget.
    // At 1024 by 512 with deviceScale 0.5 there are 131072 pixels, or 655360 bytes with mipmaps.
    copy.evictableBytes =
        (texture.mipmaps ? BYTES_A_PIXEL_WITH_MIPMAPS : BYTES_A_PIXEL) * static_cast<std::size_t>(pixels);
    // The texture is copied into the task, so the thread does not depend on the caller's object.
    copy.decoding = std::async(std::launch::async, DecodeInTurn, texture, use);
}

void GpuTexture::BeginFrame() {
    ++frame;
}

std::size_t GpuTexture::EvictableBytes() {
    std::erase_if(everyTexture, [](const auto& texture) { return texture.expired(); });
    std::size_t bytes = 0;
    for (const auto& texture : everyTexture) bytes += texture.lock()->evictableBytes;
    return bytes;
}

void GpuTexture::EvictIdle(std::uint64_t framesAgo, std::size_t buffersTake) {
    // The subtraction is clamped because the sizes are unsigned: buffers larger than the budget
    // leave 0 instead of wrapping round.
    const std::size_t budget = BUDGET_BYTES - std::min(buffersTake, BUDGET_BYTES);
    std::size_t bytes = EvictableBytes();
    if (bytes > budget)
        std::ranges::sort(everyTexture, {}, [](const auto& texture) { return texture.lock()->lastWanted; });
    // Needs no check for the end: once every entry is subtracted, bytes is 0 and cannot exceed the
    // budget.
    for (auto next = everyTexture.begin(); bytes > budget; ++next) {
        GpuTexture& idlest = *next->lock();
        // Sorted by last use, so all that follow are at least as recent. Wanted in frame 100 with
        // framesAgo 60, a texture stays until frame 160.
        if (idlest.lastWanted + framesAgo > frame) break;
        bytes -= idlest.evictableBytes;
        // Textures without a readFile count 0 bytes and are passed over.
        if (idlest.evictableBytes > 0) idlest.Evict();
    }
}

GLuint GpuTexture::FrameBuffer(bool withDepth) {
    // Made on first use and cleared once, since new storage has undefined contents. The scissor
    // would limit that clear. The texture must have been uploaded before, as its name and size are
    // used here.
    if (!frameBuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer.emplace(glGenFramebuffers, glDeleteFramebuffers));
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *texture, 0);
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

GpuTexture& GpuTexture::Wanted(const Texture& texture) {
    std::shared_ptr<GpuTexture>& copy = texture.gpu.resource;
    // An evicted copy has no texture but is kept, to be filled again. Only one whose context has
    // gone is replaced.
    if (!copy || (copy->texture && !copy->texture->IsValid())) {
        copy = std::make_shared<GpuTexture>();
        everyTexture.push_back(copy);
    }
    copy->lastWanted = frame;
    return *copy;
}

void GpuTexture::Upload(const Texture& source, Use use) {
    if (!texture) texture.emplace(glGenTextures, glDeleteTextures);
    glActiveTexture(GL_TEXTURE0 + UPLOAD_UNIT);
    glBindTexture(GL_TEXTURE_2D, *texture);
    width = source.width();
    height = source.height();

    // Starts the decoding if nobody asked for it earlier; otherwise it returns at once and the
    // result is collected below.
    Expect(source, use);
    const bool alphaOnly = source.format() == Texture::Format::Alpha;
    if (source.isRenderTarget) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    } else if (!source.readFile) {
        decoding = {};
        evictableBytes = 0;
        // TextureLevels::Of takes over the texture it is given, so it gets a copy and the source
        // keeps its pixels.
        Store(TextureLevels::Of(Texture(source), use), alphaOnly);
    } else {
        const TextureLevels picture = decoding.get();
        // Packed pixels take two bytes instead of the four that Expect assumed.
        if (picture.packed) evictableBytes /= 2;
        Store(picture, alphaOnly);
    }
    revision = source.revision;
}

void GpuTexture::Store(const TextureLevels& picture, bool alphaOnly) {
    opaque = picture.opaque;
    // Rows follow one another without padding. By default OpenGL expects each to start at a
    // multiple of four bytes, which would skew an alpha picture three pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Told first, or the driver guesses, and makes room for mipmaps that never come.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(picture.levels.size()) - 1);
    for (GLint index = 0; const TextureLevels::Level& level : picture.levels) {
        if (picture.packed) {
            glTexImage2D(GL_TEXTURE_2D, index++, GL_RGB565, level.width, level.height, 0, GL_RGB,
                         GL_UNSIGNED_SHORT_5_6_5, level.pixels.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, index++, alphaOnly ? GL_R8 : GL_RGBA8, level.width, level.height, 0,
                         alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
        }
    }
    if (!alphaOnly) return;
    // The single channel is stored as red; green, blue and alpha are made to read it too, so
    // shaders find the value in any channel.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

void GpuTexture::Evict() {
    texture.reset();
    decoding = {};
    // Revision 0 makes the next Expect or Of see a difference and load the picture again.
    revision = 0;
    evictableBytes = 0;
}
