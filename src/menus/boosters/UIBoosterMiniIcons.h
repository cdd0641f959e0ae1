#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetsFwd.h"

/// The row of the boosters that the player races with. Online races have none.
class UIBoosterMiniIcons : public Component {
public:
    void Declare(Fields& fields) override;
    void Refresh();

    std::vector<Handle<Sprite>> iconSprites;
};
