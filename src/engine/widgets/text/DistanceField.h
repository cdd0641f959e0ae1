#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A picture of the signed distance from each pixel to the edge of a shape, made from the shape's antialiased
/// coverage (0 outside, 255 inside). The field is `spread` pixels wider than the coverage on every side. It holds 128
/// on the edge, and 128 more for each `spread` pixels inwards, clamped to 0 and 255. Edges are placed within a pixel
/// by the coverage of the pixels that they cross.
struct DistanceField {
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;  ///< row after row, in the coverage's order of rows

    /// `pitch`, at least `width`, is the distance between rows of `coverage`; `spread` is at least 1. Nothing for an
    /// empty shape.
    static DistanceField Of(std::span<const std::uint8_t> coverage, int width, int height, int pitch, int spread);
};
