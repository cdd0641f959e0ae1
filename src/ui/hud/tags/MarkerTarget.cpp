/*
 * Turns draw callbacks into entered and exited calls on a name tag. The callback sets a flag,
 * which the next `Update` takes and clears, and the tag is told only of changes.
 */
#include "ui/hud/tags/MarkerTarget.h"

#include "engine/render/renderers/Renderer.h"
#include "ui/hud/tags/MarkerUI.h"

void MarkerTarget::Initialise(Handle<MarkerUI> ui, Handle<Camera> camera) {
    markerUI = std::move(ui);
    sceneCamera = std::move(camera);
    onScreen = didRenderLastFrame = false;
    GetComponent<Renderer>()->onWillRender().Subscribe(
        this, [this](const Camera& drawing) { didRenderLastFrame |= sceneCamera == &drawing; });
}

void MarkerTarget::Update() {
    const bool seen = std::exchange(didRenderLastFrame, false);
    if (!markerUI || std::exchange(onScreen, seen) == seen) return;
    if (seen) {
        markerUI->OnEnteredScreen();
    } else {
        markerUI->OnExitedScreen();
    }
}
