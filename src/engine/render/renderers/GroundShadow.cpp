/*
 * Reads a ground shadow's settings from content and lists the enabled shadows in the order of
 * enabling.
 */
#include "engine/render/renderers/GroundShadow.h"

#include "engine/assets/Fields.h"

namespace {

std::vector<GroundShadow*> enabledShadows;

}  // namespace

void GroundShadow::Declare(Fields& fields) {
    fields.Add("groundHeight", groundHeight);
    fields.Add("footprint", footprint);
    fields.Add("height", height);
    fields.Add("contactDarkness", contactDarkness);
    // The test follows the fields so that it sees the values from content; the default of 1 by 1
    // passes.
    if (footprint.x <= 0.0f || footprint.y <= 0.0f) fields.Fail("needs a footprint above zero");
}

const std::vector<GroundShadow*>& GroundShadow::All() {
    return enabledShadows;
}

void GroundShadow::OnEnable() {
    enabledShadows.push_back(this);
}

void GroundShadow::OnDisable() {
    std::erase(enabledShadows, this);
}
