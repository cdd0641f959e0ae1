#pragma once

#include "engine/scene/Component.h"

/// A developer's panel for trying the ads out. No screen opens it: make it active in UI/Menus/CheatMenu.json.
class UICheatMenu : public Component {
public:
    void Declare(Fields& fields) override;
};
