/*
 * Spreads lines of text over a fixed set of labels.
 */
#include "menus/shop/panels/UIOnSaleBanner.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"

void UIOnSaleBanner::Declare(Fields& fields) {
    fields.Require("textLabels", textLabels);
}

void UIOnSaleBanner::Apply(const std::vector<std::string>& textLines) {
    // The labels set the count, so lines beyond the last label are dropped.
    for (std::size_t i = 0; i < textLabels.size(); ++i)
        textLabels[i]->SetText(i < textLines.size() ? textLines[i] : "");
}
