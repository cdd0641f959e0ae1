/*
 * Folds a panel into the state handed down to what lies below it. Alphas multiply and depths add,
 * so two nested panels at 0.5 show at 0.25, while one that is transparent or not interactive
 * settles that for everything below.
 */
#include "engine/widgets/Panel.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/canvas/CanvasState.h"

void Panel::Declare(Fields& fields) {
    fields.Add("alpha", alpha_);
    fields.Add("depth", depth);
    fields.Add("interactive", interactive);
}

void Panel::Affect(CanvasState& state) const {
    state.tint.a *= alpha_;
    state.panelDepth += depth;
    state.solid &= alpha_ > 0.0f;
    state.interactive &= interactive;
}
