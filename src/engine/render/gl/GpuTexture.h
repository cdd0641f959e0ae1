#pragma once

#include <cstdint>
#include <future>
#include <optional>

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/TextureLevels.h"

/// A texture on the graphics device. Its alpha is premultiplied there, so that filtering leaves no dark fringes.
class GpuTexture {
public:
    static constexpr std::size_t BUDGET_BYTES = 32 << 20;

    using Use = TextureLevels::Use;

    /// Uploads it if it has changed. How it is held follows its first use.
    [[nodiscard]] static GpuTexture& Of(const Texture& texture, Use use = Use::Flat);
    /// Says that it is about to be drawn. A file is decoded on another thread meanwhile.
    static void Expect(const Texture& texture, Use use = Use::Flat);

    static void BeginFrame();
    /// Of the textures that can be decoded again, those still being decoded included.
    [[nodiscard]] static std::size_t EvictableBytes();
    /// While textures take more room than the budget, less what `buffersTake`, those that can be decoded again give
    /// theirs up: the idlest first, down to those that were last wanted `framesAgo`.
    static void EvictIdle(std::uint64_t framesAgo, std::size_t buffersTake);

    [[nodiscard]] GLuint name() const { return *texture; }
    [[nodiscard]] bool isOpaque() const { return opaque; }

    /// What draws into it; made when first asked for.
    [[nodiscard]] GLuint FrameBuffer(bool withDepth);
    /// For a picture that is finished, while it is still the target.
    void ReleaseDepth() { depthBuffer.reset(); }

private:
    /// Whether or not it is up to date.
    [[nodiscard]] static GpuTexture& Wanted(const Texture& texture);
    void Upload(const Texture& source, Use use);
    void Store(const TextureLevels& picture, bool alphaOnly);
    void Evict();

    std::optional<GlObject> texture, frameBuffer, depthBuffer;
    std::future<TextureLevels> decoding;
    GLsizei width = 0, height = 0;
    std::uint32_t revision = 0;  ///< of the source, as it is on the device or being decoded; 0 for none
    std::size_t evictableBytes = 0;
    std::uint64_t lastWanted = 0;  ///< a frame
    bool opaque = false;
};
