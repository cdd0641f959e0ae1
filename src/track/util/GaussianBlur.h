#pragma once

#include <span>
#include <vector>

class Texture;

/// Smooths grids with three box blurs that add up to nearly a Gaussian, at a cost that does not grow with the radius.
/// A grid holds its rows one after another. The result is left in `target`, and `source` is used as scratch space.
/// Cells beyond the border count as copies of the nearest one.
namespace GaussianBlur {

/// The odd widths of `count` boxes that together approximate a Gaussian of that standard deviation.
[[nodiscard]] std::vector<int> boxesForGauss(float sigma, int count);

/// With no cell pinned.
void gaussBlur_4(std::span<float> source, std::span<float> target, int width, int height, float sigma);

/// A cell whose `mask` is not 0 is pinned to that value, and draws its neighbours towards it.
void gaussBlur_masked(std::span<float> source, std::span<float> target, std::span<const float> mask, int width,
                      int height, float sigma);

/// Blurs every channel that the texture stores. The caller applies the texture.
void BlurTextureRGBA(Texture& texture, int radius);

}  // namespace GaussianBlur
