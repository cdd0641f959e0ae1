/*
 * Drops destroyed tags and orders the others by distance on each update, which also clears the
 * cached view so that the next request reads the camera again.
 */
#include "ui/hud/tags/MarkerManager.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/widgets/Panel.h"
#include "ui/hud/tags/MarkerUI.h"

const std::optional<Frustum>& MarkerManager::GetFrustumPlanes() {
    if (const Handle<Camera> camera = Camera::Main(); camera && !frustumPlanes) frustumPlanes = camera->frustum();
    return frustumPlanes;
}

void MarkerManager::Update() {
    std::erase_if(AllMarkers, [](const Handle<MarkerUI>& marker) { return !marker; });
    std::ranges::sort(AllMarkers, {}, [](const Handle<MarkerUI>& marker) { return marker->Depth; });
    // The nearest tag gets 0, the next -1, and so on.
    for (int depth = 0; const auto& marker : AllMarkers) marker->panel->depth = depth--;
    frustumPlanes.reset();
}
