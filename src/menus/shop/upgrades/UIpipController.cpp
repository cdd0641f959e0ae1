/*
 * Builds a fixed row of pips on the first Set, then shows each as active, inactive or hidden. Glow
 * works on the pips already made, so before that first Set it has no effect.
 */
#include "menus/shop/upgrades/UIpipController.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/loading/Template.h"
#include "engine/widgets/layout/Grid.h"
#include "menus/shop/upgrades/UIpip.h"

void UIpipController::Declare(Fields& fields) {
    fields.Require("pip", pip);
    fields.Require("count", count);
}

void UIpipController::MakePips() {
    for (int i = 0; i < count; ++i) pips.push_back(pip->Instantiate(&transform())->GetComponent<UIpip>());
    // The grid is laid out once, after the whole row exists; later changes only alter looks.
    GetComponent<Grid>()->Reposition();
}

void UIpipController::Set(int totalCount, int activeCount) {
    if (pips.empty()) MakePips();
    if (count < totalCount) {
        Log::Warning("{}pips limited to {}", gameObject().name, count);
        totalCount = count;
    }
    if (totalCount < activeCount) {
        Log::Warning("{}Cannot have more active-pips than total! limiting to total-count...", gameObject().name);
    }
    // Goes through the whole row, so pips left from a longer total are hidden. In a row of five,
    // Set(3, 2) gives two active, one inactive and two hidden.
    for (int i = 0; i < count; ++i) {
        if (i >= totalCount) {
            pips[i]->Hide();
        } else {
            i < activeCount ? pips[i]->Activate() : pips[i]->Deactivate();
        }
    }
}

void UIpipController::Glow(int id) {
    // An id of -1 matches no index, which is how stopGlowing clears the row.
    for (int i = 0; i < std::ssize(pips); ++i) pips[i]->SetGlowing(i == id);
}
