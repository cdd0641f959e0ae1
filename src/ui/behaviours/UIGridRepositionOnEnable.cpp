/*
 * Requests a deferred layout of the grid on each enable.
 */
#include "ui/behaviours/UIGridRepositionOnEnable.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/layout/Grid.h"

void UIGridRepositionOnEnable::Declare(Fields& fields) {
    fields.Add("grid", grid);
}

void UIGridRepositionOnEnable::OnEnable() {
    // A grid set through the field wins; otherwise the lookup's result is kept.
    if (!grid) grid = GetComponent<Grid>();
    grid->RepositionLater();
}
