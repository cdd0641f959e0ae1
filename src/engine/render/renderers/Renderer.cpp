/*
 * Keeps the list of enabled renderers and a second one of those with listeners. A renderer enters
 * the second on the first call of `onWillRender`, and `NotifyThoseInView` tests that list against
 * each camera and raises the events.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/base/Guarded.h"
#include "engine/render/Camera.h"

namespace {

std::vector<Renderer*> enabledRenderers;
/// Few renderers have listeners, and only they are tested against the cameras when nothing is drawn.
std::vector<Handle<Renderer>> watchedRenderers;

}  // namespace

void Renderer::Declare(Fields& fields) {
    fields.Add("material", material);
    fields.Add("castShadows", castShadows);
    fields.Add("receiveShadows", receiveShadows);
    fields.Add("sortingOrder", sortingOrder);
}

Event<const Camera&>& Renderer::onWillRender() {
    if (!willRender) {
        willRender = std::make_unique<Event<const Camera&>>();
        watchedRenderers.emplace_back(this);
    }
    return *willRender;
}

// Gives this renderer a copy to alter without touching others that share the material. Later calls
// return the same copy until another material is assigned, which is then copied in turn.
Material& Renderer::OwnMaterial() {
    std::shared_ptr<Material> own = ownMaterial.lock();
    if (!own || own != material) {
        own = std::make_shared<Material>(material ? *material : Material());
        material = own;
        ownMaterial = own;
    }
    return *own;
}

const std::vector<Renderer*>& Renderer::All() {
    return enabledRenderers;
}

void Renderer::NotifyThoseInView() {
    // Handles that have become equal to an empty one are dropped first.
    std::erase(watchedRenderers, Handle<Renderer>());
    if (watchedRenderers.empty()) return;
    for (const Camera* camera : Camera::InDrawingOrder()) {
        const Frustum frustum = camera->frustum();
        // By index: a listener may start watching another renderer.
        for (std::size_t i = 0; i < watchedRenderers.size(); ++i) {
            const Renderer* renderer = watchedRenderers[i].get();
            // Tested for every camera anew, as a listener may have disabled or destroyed a
            // renderer since.
            if (!renderer || !renderer->isActiveAndEnabled()) continue;
            if (camera->cullingMask.Contains(renderer->gameObject().layer) && frustum.Intersects(renderer->bounds()))
                Guarded([renderer] { return renderer->Describe(); }, [&] { renderer->willRender->Raise(*camera); });
        }
    }
}

void Renderer::OnEnable() {
    listIndex = enabledRenderers.size();
    enabledRenderers.push_back(this);
}

// The last renderer moves into the gap, so removal takes constant time but loses the order:
// without A, the list A, B, C becomes C, B. The moved one must learn its new index, or its own
// removal would strike the wrong entry.
void Renderer::OnDisable() {
    enabledRenderers[listIndex] = enabledRenderers.back();
    enabledRenderers[listIndex]->listIndex = listIndex;
    enabledRenderers.pop_back();
}
