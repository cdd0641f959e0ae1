#pragma once

#include <memory>

struct Material;

namespace NumberPlateGenerator {

/// A new material that shows the number, clamped to 0..99, as two digits in one of the atlas's fonts (0 to 5).
[[nodiscard]] std::shared_ptr<Material> GenerateNumberPlateMaterial(int raceNumber, int fontIndex);

}  // namespace NumberPlateGenerator
