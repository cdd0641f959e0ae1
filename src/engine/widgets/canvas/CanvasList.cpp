/*
 * Flattens an object tree into elements with their inherited states, then sorts them from back to
 * front. Drawing walks the list forwards and the touch search walks it in reverse, so both agree
 * on what is in front.
 */
#include "engine/widgets/canvas/CanvasList.h"

#include <algorithm>
#include <ranges>

#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/WorldRect.h"
#include "engine/widgets/layout/Pivot.h"
#include "engine/widgets/touch/TouchArea.h"

bool CanvasList::Entry::Shows(Rect localRect) const {
    const Vector2 corner = Canvas::ScreenToWorld({});
    const Rect screen = RectAround(Pivot::Center, corner * -2.0f);
    return Overlap(WorldRect(element->transform(), localRect), screen);
}

void CanvasList::Rebuild(const GameObject& root) {
    entries_.clear();
    Visit(root, {});
    // The sort must be stable, since Visit adds entries in tree order and that decides between
    // equal depths. Panel depth weighs first: (1, 0) lies in front of (0, 9).
    std::ranges::stable_sort(
        entries_, {}, [](const Entry& entry) { return std::pair(entry.state.panelDepth, entry.state.widgetDepth); });
}

// The state is a copy, so what one child changes reaches its descendants but not its siblings.
void CanvasList::Visit(const GameObject& object, CanvasState state) {
    const std::size_t first = entries_.size();
    object.ForEachComponent<CanvasElement>([&](CanvasElement& element) {
        element.Affect(state);
        if (element.enabled()) entries_.push_back({&element, {}});
    });
    // The elements of one object share a state, in whichever order they were added.
    for (std::size_t i = first; i < entries_.size(); ++i) entries_[i].state = state;

    for (const Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf()) Visit(child->gameObject(), state);
    }
}

Handle<TouchArea> CanvasList::AreaAt(Vector2 worldPoint) const {
    for (const auto& [element, state] : entries_ | std::views::reverse) {
        if (!state.solid) continue;
        auto* area = dynamic_cast<TouchArea*>(element);
        // An area that is not interactive still ends the search, so a touch never falls through to
        // one behind it.
        if (area && area->Contains(worldPoint)) return state.interactive ? area : nullptr;
    }
    return {};
}
