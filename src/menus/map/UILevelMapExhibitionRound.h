#pragma once

#include "menus/map/UILevelMapNode.h"

/// A node that always stands for the same round, wherever it lies on the map.
class UILevelMapExhibitionRound : public UILevelMapNode {
public:
    void Declare(Fields& fields) override;

    [[nodiscard]] std::shared_ptr<Round> round() const override;

private:
    int exhibitionRoundIndex = 0;  ///< in the round database
};
