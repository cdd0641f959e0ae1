#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/resources/GpuCopy.h"

class GpuTexture;
struct AssetFile;

/// A picture with 8 bits a channel and straight alpha. Row 0 is the bottom row.
/// `Assets::Load<Texture>` reads a PNG or a JPEG, whose pixels are only read and decoded when they are first needed.
class Texture {
public:
    enum class Filter { Point, Bilinear };
    enum class Wrap { Repeat, Clamp };
    enum class Format { Rgba, Alpha };  ///< Alpha: one byte a pixel, read as white; for glyph atlases

    /// Transparent black. Sizes below 1 count as 1.
    Texture(int width, int height, Format format = Format::Rgba);
    virtual ~Texture() = default;

    static constexpr std::array<std::string_view, 2> EXTENSIONS{".png", ".jpg"};
    [[nodiscard]] static std::shared_ptr<Texture> Load(const AssetFile& file);
    /// From the contents of a PNG or JPEG file; null when they are neither.
    [[nodiscard]] static std::shared_ptr<Texture> Decode(std::string fileContents);
    [[nodiscard]] std::string EncodePng() const;

    // Settings take effect with the first drawing, or the next `Apply`. 2D quads always clamp unless they ask to tile.
    Filter filter = Filter::Bilinear;
    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;
    /// Below 1, the device holds it this much smaller each way, resampled as it is decoded: for a picture that is never
    /// shown as large as it is drawn, which then also looks smoother. From 0.5 to 1.
    float deviceScale = 1.0f;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Format format() const { return format_; }

    /// Beyond the border, the nearest pixel.
    [[nodiscard]] Color GetPixel(int x, int y) const;
    /// Beyond the border, nothing happens.
    void SetPixel(int x, int y, Color color);
    /// A block by its lower left corner, row by row from the bottom.
    [[nodiscard]] std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    void Fill(Color color);

    /// Row by row from the bottom, without padding.
    [[nodiscard]] std::span<const std::uint8_t> bytes() const;
    [[nodiscard]] std::span<std::uint8_t> bytes();

    /// The same picture in a quarter of the graphics memory, for what is never seen from close by.
    [[nodiscard]] std::shared_ptr<const Texture> AtHalfSize() const;

    /// Makes changes to a texture that has already been drawn take effect.
    void Apply() { ++revision; }

protected:
    bool isRenderTarget = false;

private:
    friend class GpuTexture;
    friend struct TextureLevels;

    [[nodiscard]] std::size_t BytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }
    [[nodiscard]] std::vector<std::uint8_t>& Pixels() const;

    int width_, height_;
    Format format_;
    std::function<std::string()> readFile;  ///< gives what it is decoded from; empty once a pixel has been changed
    std::string fileName;                   ///< that it was read from, for messages; empty when made in memory
    mutable std::vector<std::uint8_t> pixels;
    std::uint32_t revision = 1;
    mutable std::weak_ptr<const Texture> halfSize;
    GpuCopy<GpuTexture> gpu;
};
