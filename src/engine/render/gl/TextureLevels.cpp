#include "engine/render/gl/TextureLevels.h"

#include <algorithm>

#include "engine/render/resources/Texture.h"

namespace {

using Level = TextureLevels::Level;

constexpr int RGBA = 4;
constexpr std::uint8_t OPAQUE = 255;

/// Returns whether every pixel was opaque.
bool Premultiply(std::span<std::uint8_t> rgba) {
    bool opaque = true;
    for (std::size_t i = 0; i < rgba.size(); i += RGBA) {
        const int alpha = rgba[i + 3];
        if (alpha == OPAQUE) continue;
        opaque = false;
        for (std::uint8_t& channel : rgba.subspan(i, 3))
            channel = static_cast<std::uint8_t>((channel * alpha + OPAQUE / 2) / OPAQUE);
    }
    return opaque;
}

template <int CHANNELS>
Level Halved(const Level& fine) {
    Level coarse{std::max(fine.width / 2, 1), std::max(fine.height / 2, 1)};
    coarse.pixels.resize(static_cast<std::size_t>(coarse.width) * coarse.height * CHANNELS);
    const std::ptrdiff_t row = fine.width * CHANNELS;
    const std::ptrdiff_t right = fine.width > 1 ? CHANNELS : 0, up = fine.height > 1 ? row : 0;
    std::uint8_t* to = coarse.pixels.data();
    for (int y = 0; y < coarse.height; ++y) {
        const std::uint8_t* from = fine.pixels.data() + 2 * y * row;
        for (int x = 0; x < coarse.width; ++x, from += CHANNELS) {
            for (int channel = 0; channel < CHANNELS; ++channel, ++from)
                *to++ = static_cast<std::uint8_t>((from[0] + from[right] + from[up] + from[up + right] + 2) / 4);
        }
    }
    return coarse;
}

}  // namespace

TextureLevels TextureLevels::Of(Texture&& texture) {
    TextureLevels result;
    std::vector<Level>& levels = result.levels;
    levels.push_back({texture.width(), texture.height(), std::move(texture.Pixels())});
    const bool rgba = texture.format() == Texture::Format::Rgba;
    result.opaque = rgba && Premultiply(levels.front().pixels);

    const auto halved = rgba ? Halved<RGBA> : Halved<1>;
    if (texture.drawnAtHalfSize) levels.front() = halved(levels.front());
    while (texture.mipmaps && std::max(levels.back().width, levels.back().height) > 1)
        levels.push_back(halved(levels.back()));
    return result;
}
