#pragma once

#include <cstdint>
#include <vector>

class Texture;

/// A texture's pixels as the graphics device takes them: alpha premultiplied, and with all its mipmaps. They are made
/// here, where any thread can do it, because a software renderer would first compile shaders to make them with.
struct TextureLevels {
    struct Level {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
    };

    [[nodiscard]] static TextureLevels Of(Texture&& texture);

    std::vector<Level> levels;  ///< finest first
    bool opaque = false;
};
