#pragma once

#include <cstdint>
#include <vector>

class Texture;

/// A texture's pixels as the graphics device takes them: alpha premultiplied, and with all its mipmaps. They are made
/// here, where any thread can do it, because a software renderer would first compile shaders to make them with.
struct TextureLevels {
    /// Where the picture is shown. On a surface of the scene, light, fog and filtering hide what 16 bits a pixel lose,
    /// so an opaque picture takes only those there, dithered, in half the room. A picture shown flat keeps all 24.
    enum class Use { Flat, Surface };

    struct Level {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
    };

    [[nodiscard]] static TextureLevels Of(Texture&& texture, Use use = Use::Flat);

    std::vector<Level> levels;  ///< finest first
    bool opaque = false;
    bool packed = false;  ///< two bytes a pixel: 5 bits of red, 6 of green and 5 of blue, red in the highest
};
