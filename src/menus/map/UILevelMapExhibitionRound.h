#pragma once

#include "core/rounds/RoundDatabase.h"
#include "engine/assets/Fields.h"
#include "menus/map/UILevelMapNode.h"

/// A node that always stands for the same round, wherever it lies on the map.
class UILevelMapExhibitionRound : public UILevelMapNode {
public:
    void Declare(Fields& fields) override {
        UILevelMapNode::Declare(fields);
        fields.Require("exhibitionRoundIndex", exhibitionRoundIndex);
    }

    [[nodiscard]] std::shared_ptr<Round> round() const override { return roundDB().AllRounds.at(exhibitionRoundIndex); }

private:
    int exhibitionRoundIndex = 0;
};
