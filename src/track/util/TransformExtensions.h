#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

class Camera;

namespace Brumblo::TransformExtensions {

// Each sets one coordinate of the world position.
void SetPositionX(Transform& transform, float value);
void SetPositionY(Transform& transform, float value);
void SetPositionZ(Transform& transform, float value);

/// `root` and every active transform below it whose name contains `name` in any letter case, depth first.
[[nodiscard]] std::vector<Handle<Transform>> FindAllChildren(Transform& root, std::string_view name);
/// The first of those; empty when there is none.
[[nodiscard]] Handle<Transform> FindFirstChild(Transform& root, std::string_view name);

void DestroyAllChildrenImmediate(Transform& parent);

/// Moves `overlay` to where `myCam` shows it over the spot at which `worldCam` shows `worldPos`.
/// Does nothing unless there are both cameras.
void OverlayPosition(Transform& overlay, Vector3 worldPos, const Camera* worldCam, const Camera* myCam);

}  // namespace Brumblo::TransformExtensions

namespace TransformExtensions = Brumblo::TransformExtensions;
