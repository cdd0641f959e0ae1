#pragma once

#include <memory>

class Mesh;

namespace Brumblo::MeshUtils {

/// Flat, centred and facing up, with its length along z and its width along x.
[[nodiscard]] std::shared_ptr<Mesh> CreateQuadMesh(float length, float width);

}  // namespace Brumblo::MeshUtils

namespace MeshUtils = Brumblo::MeshUtils;
