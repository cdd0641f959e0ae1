/*
 * Looks its round up by a declared index on each call, so a round given to `SetRound` doesn't
 * change it.
 */
#include "menus/map/UILevelMapExhibitionRound.h"

#include "core/rounds/RoundDatabase.h"
#include "engine/assets/Fields.h"

void UILevelMapExhibitionRound::Declare(Fields& fields) {
    UILevelMapNode::Declare(fields);
    fields.Require("exhibitionRoundIndex", exhibitionRoundIndex);
}

std::shared_ptr<Round> UILevelMapExhibitionRound::round() const {
    return roundDB().AllRounds.at(exhibitionRoundIndex);
}
