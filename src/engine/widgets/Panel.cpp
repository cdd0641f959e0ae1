#include "engine/widgets/Panel.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/canvas/CanvasState.h"
#include "engine/widgets/canvas/WorldRect.h"

void Panel::Declare(Fields& fields) {
    fields.Add("alpha", alpha_);
    fields.Add("depth", depth);
    fields.Add("interactive", interactive);
    fields.Add("clipSize", clipSize);
    fields.Add("clipOffset", clipOffset);
}

void Panel::Affect(CanvasState& state) const {
    state.tint.a *= alpha_;
    state.panelDepth += depth;
    state.solid &= alpha_ > 0.0f;
    state.interactive &= interactive;
    if (clipSize == Vector2{}) return;

    const Vector2 corner = clipOffset - clipSize / 2.0f;
    const Rect window = WorldRect(transform(), {corner.x, corner.y, clipSize.x, clipSize.y});
    state.clip = state.clip ? Intersection(*state.clip, window) : window;
}
