#include "engine/render/gl/TextureLevels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/resources/Texture.h"

namespace {

using Level = TextureLevels::Level;

constexpr int RGBA = 4;
constexpr std::uint8_t OPAQUE = 255;
/// The smallest device scale. At exactly half each way, the average of four that makes the mipmaps serves.
constexpr float HALF = 0.5f;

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

/// Visits the pixels of a row or column that a pixel `ratio` times as large covers, with the share of it in each.
template <typename Visit>
void ForEachCovered(int pixel, double ratio, int count, Visit visit) {
    const double start = pixel * ratio, end = std::min(start + ratio, static_cast<double>(count));
    for (int covered = static_cast<int>(start); covered < end; ++covered) {
        const double overlap = std::min(end, covered + 1.0) - std::max(start, static_cast<double>(covered));
        visit(covered, static_cast<float>(overlap / ratio));
    }
}

/// Which pixels of a row or column each pixel `ratio` times as large covers, and the share of it in each, worked out
/// once for a picture rather than again for every row. Pixel `p` covers those from `first[p]` on, with the shares from
/// `offsets[p]` up to the next pixel's offset.
struct Coverage {
    std::vector<int> first, offsets{0};
    std::vector<float> shares;
};

Coverage CoverageOf(int count, double ratio, int fineCount) {
    Coverage coverage;
    for (int pixel = 0; pixel < count; ++pixel) {
        coverage.first.push_back(static_cast<int>(pixel * ratio));
        ForEachCovered(pixel, ratio, fineCount, [&](int, float share) { coverage.shares.push_back(share); });
        coverage.offsets.push_back(static_cast<int>(coverage.shares.size()));
    }
    return coverage;
}

/// Adds `share` of each of the bytes to `sums`. A block of fixed length at a time, copied apart, lets the compiler
/// handle many bytes an instruction, since it then knows that the sums cannot overlap them.
void AddShareOf(const std::uint8_t* bytes, float share, std::span<float> sums) {
    constexpr std::size_t BLOCK = 16;
    std::size_t i = 0;
    for (; i + BLOCK <= sums.size(); i += BLOCK) {
        std::array<std::uint8_t, BLOCK> block;
        std::memcpy(block.data(), bytes + i, BLOCK);
        for (std::size_t j = 0; j < BLOCK; ++j) sums[i + j] += share * static_cast<float>(block[j]);
    }
    for (; i < sums.size(); ++i) sums[i] += share * static_cast<float>(bytes[i]);
}

/// Pixel `x` of a coarse row, from a fine row that has already been averaged down its height.
template <int CHANNELS>
std::array<float, CHANNELS> AveragedAcross(std::span<const float> row, const Coverage& columns, int x) {
    std::array<float, CHANNELS> sum{};
    const float* from = row.data() + static_cast<std::ptrdiff_t>(columns.first[x]) * CHANNELS;
    for (int i = columns.offsets[x]; i < columns.offsets[x + 1]; ++i, from += CHANNELS) {
        for (int channel = 0; channel < CHANNELS; ++channel) sum[channel] += columns.shares[i] * from[channel];
    }
    return sum;
}

std::uint8_t RoundedToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

/// Each pixel is the average of what it covers, so nothing is lost between samples. A row at a time is averaged down
/// its height first, which keeps the room that it takes to a row.
template <int CHANNELS>
Level Resampled(const Level& fine, int width, int height) {
    Level coarse{width, height};
    coarse.pixels.resize(static_cast<std::size_t>(width) * height * CHANNELS);
    const std::size_t rowLength = static_cast<std::size_t>(fine.width) * CHANNELS;
    const double across = static_cast<double>(fine.width) / width, up = static_cast<double>(fine.height) / height;
    const Coverage columns = CoverageOf(width, across, fine.width);
    std::vector<float> row(rowLength);
    std::uint8_t* to = coarse.pixels.data();
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(row, 0.0f);
        ForEachCovered(y, up, fine.height, [&](int fineY, float share) {
            AddShareOf(fine.pixels.data() + static_cast<std::size_t>(fineY) * rowLength, share, row);
        });
        for (int x = 0; x < width; ++x) {
            for (const float value : AveragedAcross<CHANNELS>(row, columns, x)) *to++ = RoundedToByte(value);
        }
    }
    return coarse;
}

template <int CHANNELS>
Level Scaled(const Level& fine, float scale) {
    const int width = std::max(1, Math::RoundToInt(fine.width * scale));
    const int height = std::max(1, Math::RoundToInt(fine.height * scale));
    return Resampled<CHANNELS>(fine, width, height);
}

/// An ordered dither spreads what each pixel's channels lose over its neighbours, so that a smooth gradient shows no
/// bands, and filtering, which averages neighbours, gets back much of what they held.
std::uint16_t Packed(const std::uint8_t* rgba, int x, int y) {
    static constexpr std::array<std::array<int, 4>, 4> BAYER{
        {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
    const float threshold = (static_cast<float>(BAYER[y & 3][x & 3]) + 0.5f) / 16.0f;
    const auto channel = [threshold](std::uint8_t value, int bits) {
        const int top = (1 << bits) - 1;
        return std::min(top, static_cast<int>(static_cast<float>(value * top) / OPAQUE + threshold));
    };
    return static_cast<std::uint16_t>(channel(rgba[0], 5) << 11 | channel(rgba[1], 6) << 5 | channel(rgba[2], 5));
}

void Pack(Level& level) {
    std::vector<std::uint8_t> packed(static_cast<std::size_t>(level.width) * level.height * 2);
    const std::uint8_t* from = level.pixels.data();
    std::uint8_t* to = packed.data();
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x, from += RGBA, to += 2) {
            const std::uint16_t pixel = Packed(from, x, y);
            std::memcpy(to, &pixel, sizeof pixel);
        }
    }
    level.pixels = std::move(packed);
}

}  // namespace

TextureLevels TextureLevels::Of(Texture&& texture, Use use) {
    TextureLevels result;
    std::vector<Level>& levels = result.levels;
    levels.push_back({texture.width(), texture.height(), std::move(texture.Pixels())});
    const bool rgba = texture.format() == Texture::Format::Rgba;
    result.opaque = rgba && Premultiply(levels.front().pixels);

    const auto halved = rgba ? Halved<RGBA> : Halved<1>;
    if (const float scale = std::clamp(texture.deviceScale, HALF, 1.0f); scale == HALF) {
        levels.front() = halved(levels.front());
    } else if (scale < 1.0f) {
        levels.front() = rgba ? Scaled<RGBA>(levels.front(), scale) : Scaled<1>(levels.front(), scale);
    }
    while (texture.mipmaps && std::max(levels.back().width, levels.back().height) > 1)
        levels.push_back(halved(levels.back()));
    result.packed = use == Use::Surface && result.opaque;
    if (result.packed) std::ranges::for_each(levels, Pack);
    return result;
}
