#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/widgets/canvas/CanvasElement.h"
#include "engine/widgets/canvas/CanvasState.h"

class TouchArea;

/// The active elements below an object as they stand now, back to front. Not to be kept beyond the frame.
class CanvasList {
public:
    struct Entry {
        CanvasElement* element;
        CanvasState state;

        /// Whether any of a rectangle in the element's own space is on the screen.
        [[nodiscard]] bool Shows(Rect localRect) const;
    };

    CanvasList() = default;
    explicit CanvasList(const GameObject& root) { Rebuild(root); }

    void Rebuild(const GameObject& root);
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

    /// The frontmost area at a world point; empty when there is none, or its panel is not interactive.
    [[nodiscard]] Handle<TouchArea> AreaAt(Vector2 worldPoint) const;

private:
    void Visit(const GameObject& object, CanvasState state);

    std::vector<Entry> entries_;
};
