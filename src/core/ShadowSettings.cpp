/*
 * Sets both shadow flags on an object's renderers, including inactive ones, so parts switched on
 * later already have them.
 */
#include "core/ShadowSettings.h"

#include "engine/render/renderers/Renderer.h"

void ShadowSettings::SetShadows(GameObject& object, bool castShadows, bool receiveShadows) {
    for (const auto& renderer : object.GetComponentsInChildren<Renderer>(/*includeInactive=*/true)) {
        renderer->castShadows = castShadows;
        renderer->receiveShadows = receiveShadows;
    }
}
