/*
 * Helpers that move transforms, search their trees and clear their children. Both searches rest on
 * one recursive walk that collects matches.
 */
#include "track/util/TransformExtensions.h"

#include "engine/base/Text.h"
#include "engine/render/Camera.h"

namespace Brumblo::TransformExtensions {
namespace {

// Adds a transform before its children, which gives the depth-first order. An inactive child is
// skipped along with everything below it, but the transform that the search starts from is not
// tested for being active.
void CollectMatches(Transform& transform, std::string_view name, std::vector<Handle<Transform>>& matches) {
    if (Text::ContainsIgnoringCase(transform.gameObject().name, name)) matches.emplace_back(&transform);
    for (Transform* child : transform.children()) {
        if (child->gameObject().activeSelf()) CollectMatches(*child, name, matches);
    }
}

}  // namespace

void SetPositionX(Transform& transform, float value) {
    transform.SetPosition(transform.position().WithX(value));
}

void SetPositionY(Transform& transform, float value) {
    transform.SetPosition(transform.position().WithY(value));
}

void SetPositionZ(Transform& transform, float value) {
    transform.SetPosition(transform.position().WithZ(value));
}

std::vector<Handle<Transform>> FindAllChildren(Transform& root, std::string_view name) {
    std::vector<Handle<Transform>> matches;
    CollectMatches(root, name, matches);
    return matches;
}

Handle<Transform> FindFirstChild(Transform& root, std::string_view name) {
    // The whole tree is searched even though one match is enough, so the cost is that of
    // FindAllChildren.
    const auto matches = FindAllChildren(root, name);
    return matches.empty() ? Handle<Transform>() : matches.front();
}

void DestroyAllChildrenImmediate(Transform& parent) {
    // Loops over a copy of the list, because destroying a child may change the original.
    for (Transform* child : std::vector(parent.children())) child->gameObject().DestroyImmediate();
}

void OverlayPosition(Transform& overlay, Vector3 worldPos, const Camera* worldCam, const Camera* myCam) {
    // Viewport coordinates are the common ground between the cameras: the point is projected by
    // one and placed back into the world by the other.
    if (worldCam && myCam) overlay.SetPosition(myCam->ViewportToWorldPoint(worldCam->WorldToViewportPoint(worldPos)));
}

}  // namespace Brumblo::TransformExtensions
