#include "track/util/GaussianBlur.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/render/resources/ColorBytes.h"
#include "engine/render/resources/Texture.h"

namespace GaussianBlur {
namespace {

constexpr int BOX_COUNT = 3;
/// Rows blurred side by side. Each row's running sum waits on its previous cell, so one row alone would leave the
/// processor idle between additions.
constexpr int ROWS_AT_ONCE = 4;

/// The size of the grids, and the cells that are pinned in them. With `PINNED` false there are none.
template <bool PINNED>
struct Grids {
    int width, height;
    const float* mask;

    [[nodiscard]] float Pinned(int cell, float value) const {
        if constexpr (PINNED) return mask[cell] != 0.0f ? mask[cell] : value;
        return value;
    }

    void Copy(const float* source, float* target) const {
        for (int cell = 0; cell < width * height; ++cell) target[cell] = Pinned(cell, source[cell]);
    }

    /// Cells beyond either end of a row count as copies of its end.
    template <int ROWS>
    void BlurRows(const float* source, float* target, int firstRow, int radius) const {
        const float scale = 1.0f / static_cast<float>(2 * radius + 1);
        const int start = firstRow * width;
        float sums[ROWS];
        for (int r = 0; r < ROWS; ++r) {
            const float* row = source + start + r * width;
            sums[r] = static_cast<float>(radius + 1) * row[0];
            for (int x = 0; x < radius; ++x) sums[r] += row[std::min(x, width - 1)];
        }
        // Unrolled, the loop over the rows keeps every row's sum in a register.
        const auto advance = [&](int x, int entering, int leaving) {
#pragma GCC unroll 4
            for (int r = 0; r < ROWS; ++r) {
                const int offset = start + r * width;
                sums[r] += source[offset + entering] - source[offset + leaving];
                target[offset + x] = Pinned(offset + x, sums[r] * scale);
            }
        };
        const auto advanceAtAnEnd = [&](int x) {
            advance(x, std::min(x + radius, width - 1), std::max(x - radius - 1, 0));
        };
        const int middle = std::min(radius + 1, width), end = std::max(width - radius, middle);
        for (int x = 0; x < middle; ++x) advanceAtAnEnd(x);
        for (int x = middle; x < end; ++x) advance(x, x + radius, x - radius - 1);
        for (int x = end; x < width; ++x) advanceAtAnEnd(x);
    }

    void BlurRows(const float* source, float* target, int radius) const {
        int row = 0;
        for (; row + ROWS_AT_ONCE <= height; row += ROWS_AT_ONCE) BlurRows<ROWS_AT_ONCE>(source, target, row, radius);
        for (; row < height; ++row) BlurRows<1>(source, target, row, radius);
    }

    /// All the columns advance together, so that memory is read in order.
    void BlurColumns(const float* source, float* target, int radius) const {
        const float scale = 1.0f / static_cast<float>(2 * radius + 1);
        const auto row = [&](int y) { return source + std::clamp(y, 0, height - 1) * width; };
        std::vector<float> sums(width);
        for (int y = -radius - 1; y < radius; ++y)
            std::ranges::transform(sums, std::span(row(y), width), sums.begin(), std::plus());
        for (int y = 0; y < height; ++y) {
            const float *entering = row(y + radius), *leaving = row(y - radius - 1);
            for (int x = 0; x < width; ++x) {
                sums[x] += entering[x] - leaving[x];
                target[y * width + x] = Pinned(y * width + x, sums[x] * scale);
            }
        }
    }

    void Blur(std::span<float> source, std::span<float> target, float sigma) const {
        Copy(source.data(), target.data());
        for (const int box : boxesForGauss(sigma, BOX_COUNT)) {
            // A box one cell wide leaves the grid as it is, and its running sums would only add rounding to it.
            if (box / 2 == 0) continue;
            BlurRows(target.data(), source.data(), box / 2);
            BlurColumns(source.data(), target.data(), box / 2);
        }
    }
};

}  // namespace

std::vector<int> boxesForGauss(float sigma, int count) {
    const auto n = static_cast<float>(count);
    int narrow = Math::FloorToInt(std::sqrt(12.0f * sigma * sigma / n + 1.0f));
    if (narrow % 2 == 0) --narrow;
    const auto w = static_cast<float>(narrow);
    const int narrowCount =
        Math::RoundToInt((12.0f * sigma * sigma - n * w * w - 4.0f * n * w - 3.0f * n) / (-4.0f * w - 4.0f));

    std::vector<int> widths(count, narrow + 2);
    std::fill_n(widths.begin(), std::clamp(narrowCount, 0, count), narrow);
    return widths;
}

void gaussBlur_4(std::span<float> source, std::span<float> target, int width, int height, float sigma) {
    Grids<false>{width, height, nullptr}.Blur(source, target, sigma);
}

void gaussBlur_masked(std::span<float> source, std::span<float> target, std::span<const float> mask, int width,
                      int height, float sigma) {
    if (mask.empty()) return gaussBlur_4(source, target, width, height, sigma);
    Grids<true>{width, height, mask.data()}.Blur(source, target, sigma);
}

void BlurTextureRGBA(Texture& texture, int radius) {
    const std::size_t cells = static_cast<std::size_t>(texture.width()) * texture.height();
    const std::span<std::uint8_t> bytes = texture.bytes();
    const std::size_t channels = bytes.size() / cells;
    std::vector<float> source(cells), blurred(cells);
    for (std::size_t channel = 0; channel < channels; ++channel) {
        for (std::size_t cell = 0; cell < cells; ++cell)
            source[cell] = static_cast<float>(bytes[cell * channels + channel]) / 255.0f;
        gaussBlur_4(source, blurred, texture.width(), texture.height(), static_cast<float>(radius));
        for (std::size_t cell = 0; cell < cells; ++cell)
            bytes[cell * channels + channel] = ColorBytes::From({.a = blurred[cell]}).a;
    }
}

}  // namespace GaussianBlur
