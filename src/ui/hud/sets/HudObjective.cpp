/*
 * Binds the widgets of one star objective and switches its gold widget between full opacity and
 * `greyAlpha`.
 */
#include "ui/hud/sets/HudObjective.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"

void HudObjective::Declare(Fields& fields) {
    fields.Add("label", label);
    fields.Require("gold", gold);
    fields.Add("greyAlpha", greyAlpha);
}

void HudObjective::SetGold(bool isGold) const {
    gold->SetAlpha(isGold ? 1.0f : greyAlpha);
}
