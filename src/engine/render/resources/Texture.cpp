/*
 * Holds pictures in memory and decodes those that come from a file only when a pixel is first
 * needed. Loading takes just the size from the header and leaves `readFile` to supply the contents
 * later. Reading pixels goes through `Pixels`, which decodes or fills the buffer; changing them
 * goes through the writable `bytes`, which also cuts the tie to the source.
 */
#include "engine/render/resources/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/assets/Assets.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/render/resources/ColorBytes.h"

namespace {

constexpr int RGBA = 4;
constexpr int LARGEST_SIDE = 8192;

const stbi_uc* BytesOf(const std::string& file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

bool IsSoundSize(int width, int height) {
    return std::min(width, height) >= 1 && std::max(width, height) <= LARGEST_SIDE;
}

/// Files run from the top row down. A picture that turns out to be damaged has no pixels.
std::vector<std::uint8_t> Decoded(const std::string& file, const std::string& fileName) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(BytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr, RGBA),
        stbi_image_free);
    std::vector<std::uint8_t> pixels;
    if (!decoded) {
        Log::Error("{} is damaged and cannot be shown", fileName.empty() ? "A picture" : fileName);
        return pixels;
    }
    const std::size_t row = static_cast<std::size_t>(width) * RGBA;
    pixels.reserve(row * height);
    // For a height of 3, rows 2, 1 and 0 of the file are appended in that order, which puts the
    // bottom row first.
    for (int y = height; y > 0; --y)
        pixels.insert(pixels.end(), decoded.get() + (y - 1) * row, decoded.get() + y * row);
    return pixels;
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format) {}

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    int width = 0, height = 0;
    if (!stbi_info(file.location.c_str(), &width, &height, nullptr) || !IsSoundSize(width, height))
        file.Fail(fmt::format("is not a PNG or JPEG picture of at most {} pixels a side", LARGEST_SIDE));
    auto texture = std::make_shared<Texture>(width, height);
    texture->fileName = file.fileName;
    // The file is captured by copy, as this may run long after `Load` has returned. Contents that
    // stay empty fail to decode and count as a damaged picture.
    texture->readFile = [file] {
        std::string contents;
        Guarded("Reading a picture", [&] { contents = file.ReadBytes(); });
        return contents;
    };
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string fileContents) {
    int width = 0, height = 0;
    const int size = static_cast<int>(fileContents.size());
    // Only the header is checked, so a picture whose decoding fails later still gives a texture,
    // filled with transparent black.
    if (!stbi_info_from_memory(BytesOf(fileContents), size, &width, &height, nullptr) || !IsSoundSize(width, height))
        return nullptr;
    auto texture = std::make_shared<Texture>(width, height);
    texture->readFile = [contents = std::move(fileContents)] { return contents; };
    return texture;
}

std::string Texture::EncodePng() const {
    std::string file;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    const int channels = static_cast<int>(BytesPerPixel());
    // PNG rows run from the top down, so writing starts at the last stored row and steps
    // backwards: for 4 by 3 RGBA pixels, from byte 32 by -16 bytes.
    const std::uint8_t* topRow = &Pixels()[BytesPerPixel() * width_ * (height_ - 1)];
    stbi_write_png_to_func(append, &file, width_, height_, channels, topRow, -width_ * channels);
    return file;
}

Color Texture::GetPixel(int x, int y) const {
    const std::size_t index = Math::Clamp(y, 0, height_ - 1) * width_ + Math::Clamp(x, 0, width_ - 1);
    const std::uint8_t* pixel = &Pixels()[index * BytesPerPixel()];
    if (format_ == Format::Alpha) return ColorBytes{.a = *pixel}.ToColor();
    return ColorBytes{pixel[0], pixel[1], pixel[2], pixel[3]}.ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const ColorBytes value = ColorBytes::From(color);
    std::uint8_t* pixel = &bytes()[(y * width_ + x) * BytesPerPixel()];
    if (format_ == Format::Alpha) {
        *pixel = value.a;
    } else {
        // This relies on `ColorBytes` being exactly four bytes in the order r, g, b, a.
        std::memcpy(pixel, &value, sizeof value);
    }
}

std::vector<Color> Texture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> colors;
    for (int row = 0; row < blockHeight; ++row) {
        for (int column = 0; column < blockWidth; ++column) colors.push_back(GetPixel(x + column, y + row));
    }
    return colors;
}

void Texture::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    const int count = std::min(static_cast<int>(colors.size()), blockWidth * blockHeight);
    // In a block 3 wide, colour 4 lands in column 1 of row 1. A width of 0 makes `count` 0, so
    // nothing is divided by it.
    for (int i = 0; i < count; ++i) SetPixel(x + i % blockWidth, y + i / blockWidth, colors[i]);
}

void Texture::Fill(Color color) {
    // `SetPixel` also brings `pixels` to its full size, which the copying below needs.
    for (int x = 0; x < width_; ++x) SetPixel(x, 0, color);
    const std::size_t row = width_ * BytesPerPixel();
    for (int y = 1; y < height_; ++y) std::memcpy(&pixels[y * row], pixels.data(), row);
}

std::span<const std::uint8_t> Texture::bytes() const {
    return Pixels();
}

std::span<std::uint8_t> Texture::bytes() {
    // Decoding must come before `readFile` is cleared, or the picture would be lost.
    std::vector<std::uint8_t>& own = Pixels();
    readFile = nullptr;
    return own;
}

std::shared_ptr<const Texture> Texture::AtHalfSize() const {
    if (auto existing = halfSize.lock()) return existing;
    // The copy takes the pixels or their source as they are now, so later changes to this texture
    // do not reach it. Holding it weakly lets users share one copy, which goes with the last of
    // them.
    const auto copy = std::make_shared<Texture>(*this);
    copy->deviceScale = 0.5f;
    halfSize = copy;
    return copy;
}

std::vector<std::uint8_t>& Texture::Pixels() const {
    if (pixels.empty() && readFile) pixels = Decoded(readFile(), fileName);
    // This gives new textures and failed pictures their transparent black. As no side is below 1,
    // the buffer is not empty afterwards, so a failed picture is not decoded again.
    pixels.resize(BytesPerPixel() * width_ * height_);
    return pixels;
}
