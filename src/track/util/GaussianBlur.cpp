#include "track/util/GaussianBlur.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/render/resources/Texture.h"

namespace GaussianBlur {
namespace {

constexpr int BOX_COUNT = 3;

/// The size of the grids, and the cells that are pinned in them.
struct Grids {
    int width, height;
    std::span<const float> mask;  ///< empty when none are

    void Pin(float* grid, int firstCell, int count) const {
        if (mask.empty()) return;
        for (int cell = firstCell; cell < firstCell + count; ++cell)
            grid[cell] = mask[cell] != 0.0f ? mask[cell] : grid[cell];
    }

    void BlurRows(const float* source, float* target, int radius) const {
        const float scale = 1.0f / static_cast<float>(2 * radius + 1);
        for (int start = 0; start < width * height; start += width) {
            const float* row = source + start;
            float sum = static_cast<float>(radius + 1) * row[0];
            for (int x = 0; x < radius; ++x) sum += row[std::min(x, width - 1)];
            for (int x = 0; x < width; ++x) {
                sum += row[std::min(x + radius, width - 1)] - row[std::max(x - radius - 1, 0)];
                target[start + x] = sum * scale;
            }
            Pin(target, start, width);
        }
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
                target[y * width + x] = sums[x] * scale;
            }
            Pin(target, y * width, width);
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
    gaussBlur_masked(source, target, {}, width, height, sigma);
}

void gaussBlur_masked(std::span<float> source, std::span<float> target, std::span<const float> mask, int width,
                      int height, float sigma) {
    const Grids grids{width, height, mask};
    std::ranges::copy(source, target.begin());
    grids.Pin(target.data(), 0, width * height);
    for (const int box : boxesForGauss(sigma, BOX_COUNT)) {
        grids.BlurRows(target.data(), source.data(), box / 2);
        grids.BlurColumns(source.data(), target.data(), box / 2);
    }
}

void BlurTextureRGBA(Texture& texture, int radius) {
    const int width = texture.width(), height = texture.height();
    std::vector<Color> pixels = texture.GetPixels(0, 0, width, height);
    std::vector<float> source(pixels.size()), blurred(pixels.size());
    for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        std::ranges::transform(pixels, source.begin(), channel);
        gaussBlur_4(source, blurred, width, height, static_cast<float>(radius));
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i].*channel = blurred[i];
    }
    texture.SetPixels(0, 0, width, height, pixels);
}

}  // namespace GaussianBlur
