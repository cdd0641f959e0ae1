#pragma once

#include <cstddef>
#include <optional>

#include "engine/render/gl/GlObject.h"
#include "engine/render/resources/RenderTexture.h"

/// Where a camera draws when its picture is to be smoothed or stretched on the way to its target.
class SceneBuffer {
public:
    struct Format {
        int width, height;
        bool multisampled;
        bool roomDeep = false;  ///< seen no further than across a room, which sixteen bits of depth tell apart

        bool operator==(const Format&) const = default;
    };

    explicit SceneBuffer(Format format);

    const Format format;

    [[nodiscard]] GLuint FrameBuffer();
    /// What its samples take on the device, beyond the picture that they are resolved to.
    [[nodiscard]] std::size_t sampleBytes() const;
    /// What has been drawn, as a texture.
    [[nodiscard]] const Texture& Resolve();

private:
    struct Samples {
        explicit Samples(Format format);

        GlObject frameBuffer{glGenFramebuffers, glDeleteFramebuffers};
        GlObject color{glGenRenderbuffers, glDeleteRenderbuffers};
        GlObject depth{glGenRenderbuffers, glDeleteRenderbuffers};
    };

    RenderTexture picture;
    std::optional<Samples> samples;
};
