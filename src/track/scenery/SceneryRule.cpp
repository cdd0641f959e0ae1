/*
 * Reads one scenery rule from content and fails those that name no items or have a spacing out of
 * range.
 */
#include "track/scenery/SceneryRule.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"

namespace Brumblo::RaceTrack {
namespace {

constexpr float CLOSEST_SPACING = 2.0f, WIDEST_SPACING = 1000.0f;

}  // namespace

void SceneryRule::Declare(Fields& fields) {
    fields.Add("radius", radius);
    fields.Add("height", height);
    fields.Add("footprint", footprint);
    // The first of the three keys that is found decides the layout; a row leaves it at its
    // default.
    if (const auto row = fields.Take("row")) {
        Read(*row, items);
        fields.Add("side", side);
        fields.Add("from", from);
        fields.Add("to", to);
        fields.Add("bend", bend);
        fields.Add("gap", gap);
        fields.Add("spacing", spacing);
    } else if (const auto scatter = fields.Take("scatter")) {
        layout = Layout::Scatter;
        Read(*scatter, items);
        fields.Add("reach", reach);
        fields.Add("clearings", clearings);
        fields.Require("gap", gap);
        // Required because the default of 0 would keep a scatter's grid loops from advancing.
        fields.Require("spacing", spacing);
    } else if (const auto single = fields.Take("spot")) {
        layout = Layout::Spot;
        items = {single->Text()};
        fields.Add("at", spot);
    }
    if (items.empty()) fields.Fail("needs a \"row\", a \"scatter\" or a \"spot\" that names its items");
    // A spacing of 0 stands for one item, so a row passes with 0 but fails with 1.
    const bool isSingle = spacing == 0.0f && layout != Layout::Scatter;
    if (!isSingle && (spacing < CLOSEST_SPACING || spacing > WIDEST_SPACING))
        fields.Fail(fmt::format("needs a spacing from {} to {}", CLOSEST_SPACING, WIDEST_SPACING));
}

}  // namespace Brumblo::RaceTrack
