#pragma once

class GameObject;

namespace ShadowSettings {

/// Applies to every renderer of `object` and its descendants.
void SetShadows(GameObject& object, bool castShadows, bool receiveShadows);

}  // namespace ShadowSettings
