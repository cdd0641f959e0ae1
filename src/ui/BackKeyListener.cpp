/*
 * Finds the listener that should get a back key press by walking the active objects below a root
 * and keeping the best candidate so far.
 */
#include "ui/BackKeyListener.h"

#include <limits>

#include "engine/widgets/Panel.h"

namespace {

struct Front {
    Handle<BackKeyListener> listener;
    int depth = std::numeric_limits<int>::min();
};

void Search(const GameObject& object, int depth, Front& front) {
    if (!object.activeInHierarchy()) return;
    // Depths add up along the path: a panel of depth 2 inside one of depth 10 counts as 12.
    if (const auto panel = object.GetComponent<Panel>()) depth += panel->depth;
    const auto listener = object.GetComponent<BackKeyListener>();
    // With `>=`, the later of two equals in tree order wins. A listener that declines the key is
    // passed over, though its children are still searched.
    if (listener && listener->TakesBackKey() && depth >= front.depth) front = {listener, depth};
    for (const Transform* child : object.transform().children()) Search(child->gameObject(), depth, front);
}

}  // namespace

Handle<BackKeyListener> BackKeyListener::Frontmost(const GameObject& root) {
    Front front;
    Search(root, 0, front);
    return front.listener;
}
