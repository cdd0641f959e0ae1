#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// A colour as textures and vertex buffers store it. The default is white.
struct ColorBytes {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    [[nodiscard]] static constexpr ColorBytes From(Color color) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is neither constexpr nor quick.
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Math::Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    [[nodiscard]] constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};
