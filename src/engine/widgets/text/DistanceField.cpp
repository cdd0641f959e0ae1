#include "engine/widgets/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int NO_EDGE = -1;
constexpr float FAR = 1e9f;
/// An edge lies within this of the centre of a pixel that it crosses.
constexpr float HALF_DIAGONAL = 0.7072f;
/// What the field holds on the edge; it gains as much again for each `spread` pixels inwards.
constexpr float EDGE_VALUE = 128.0f;

/// From the centre of a pixel with coverage `c` to the straight edge that would give it that coverage, crossing
/// the pixel at right angles to the unit vector (x, y); positive when the centre is outside.
float ToEdgeInPixel(float x, float y, float c) {
    x = std::abs(x);
    y = std::abs(y);
    if (x < y) std::swap(x, y);
    if (y == 0.0f) return 0.5f - c;
    // The edge cuts a corner of the pixel, crosses it between two sides, or leaves only a corner outside.
    const float corner = 0.5f * y / x;
    if (c < corner) return 0.5f * (x + y) - std::sqrt(2.0f * x * y * c);
    if (c < 1.0f - corner) return (0.5f - c) * x;
    return -0.5f * (x + y) + std::sqrt(2.0f * x * y * (1.0f - c));
}

/// The nearest edge pixel of every pixel, found by sweeping down and up the picture and handing each pixel's edge on
/// to its neighbours. The distance through an edge pixel is that to its centre, corrected by where the edge crosses it.
/// The picture has an empty ring around the field, so that every pixel of the field has all eight neighbours.
class Sweep {
public:
    Sweep(std::vector<float> coverage, int width, int height)
        : coverage(std::move(coverage)),
          width(width),
          height(height),
          edge(this->coverage.size(), NO_EDGE),
          distance(this->coverage.size(), FAR) {}

    void FindEdges() {
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 1; x < width - 1; ++x) {
                const int i = y * width + x;
                const float c = coverage[i];
                const bool crossed = c > 0.0f && c < 1.0f;
                const bool bordered = c >= 1.0f && (coverage[i - 1] <= 0.0f || coverage[i + 1] <= 0.0f ||
                                                    coverage[i - width] <= 0.0f || coverage[i + width] <= 0.0f);
                if (!crossed && !bordered) continue;
                const auto [gx, gy] = Gradient(i);
                const float length = std::sqrt(gx * gx + gy * gy);
                const float outward = length == 0.0f ? 0.5f - c : ToEdgeInPixel(gx / length, gy / length, c);
                edge[i] = i;
                distance[i] = IsInside(i) ? -outward : outward;
            }
        }
    }

    void Run() {
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 1; x < width - 1; ++x) {
                const int i = y * width + x;
                for (const int from : {i - 1, i - width - 1, i - width, i - width + 1}) Consider(i, from);
            }
            for (int i = (y + 1) * width - 2; i > y * width; --i) Consider(i, i + 1);
        }
        for (int y = height - 2; y >= 1; --y) {
            for (int x = width - 2; x >= 1; --x) {
                const int i = y * width + x;
                for (const int from : {i + 1, i + width + 1, i + width, i + width - 1}) Consider(i, from);
            }
            for (int i = y * width + 1; i < (y + 1) * width - 1; ++i) Consider(i, i - 1);
        }
    }

    /// Of the field, without the ring.
    [[nodiscard]] std::vector<std::uint8_t> Values(int spread) const {
        std::vector<std::uint8_t> values;
        values.reserve(static_cast<std::size_t>(width - 2) * (height - 2));
        const float scale = EDGE_VALUE / static_cast<float>(spread);
        for (int y = 1; y < height - 1; ++y) {
            for (int i = y * width + 1; i < (y + 1) * width - 1; ++i) {
                const float inwards = IsInside(i) ? distance[i] : -distance[i];
                values.push_back(
                    static_cast<std::uint8_t>(std::lround(std::clamp(EDGE_VALUE + inwards * scale, 0.0f, 255.0f))));
            }
        }
        return values;
    }

private:
    struct Vector {
        float x, y;
    };

    [[nodiscard]] bool IsInside(int i) const { return coverage[i] >= 0.5f; }

    /// Towards more coverage.
    [[nodiscard]] Vector Gradient(int i) const {
        constexpr float SIDE = 1.41421356f;
        const float* c = &coverage[i];
        const int w = width;
        return {c[1 - w] + SIDE * c[1] + c[1 + w] - c[-1 - w] - SIDE * c[-1] - c[-1 + w],
                c[w - 1] + SIDE * c[w] + c[w + 1] - c[-w - 1] - SIDE * c[-w] - c[-w + 1]};
    }

    void Consider(int i, int neighbour) {
        const int candidate = edge[neighbour];
        if (candidate == NO_EDGE || candidate == edge[i]) return;
        const int rows = i / width - candidate / width;
        const float dx = static_cast<float>(i % width - candidate % width);
        const float dy = static_cast<float>(rows);
        const float apart = std::sqrt(dx * dx + dy * dy);
        if (apart - HALF_DIAGONAL >= distance[i]) return;
        const float outward = ToEdgeInPixel(dx / apart, dy / apart, coverage[candidate]);
        const float through = IsInside(i) ? apart - outward : apart + outward;
        if (through >= distance[i]) return;
        distance[i] = through;
        edge[i] = candidate;
    }

    std::vector<float> coverage;
    int width, height;
    std::vector<int> edge;        ///< the nearest edge pixel found so far
    std::vector<float> distance;  ///< to the edge through it
};

}  // namespace

DistanceField DistanceField::Of(std::span<const std::uint8_t> coverage, int width, int height, int pitch, int spread) {
    if (width <= 0 || height <= 0) return {};
    const int fieldWidth = width + 2 * spread, fieldHeight = height + 2 * spread;
    const int margin = spread + 1, pictureWidth = fieldWidth + 2;
    std::vector<float> picture(static_cast<std::size_t>(pictureWidth) * (fieldHeight + 2), 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture[(y + margin) * pictureWidth + x + margin] = coverage[y * pitch + x] / 255.0f;
    }
    Sweep sweep(std::move(picture), pictureWidth, fieldHeight + 2);
    sweep.FindEdges();
    sweep.Run();
    return {fieldWidth, fieldHeight, sweep.Values(spread)};
}
