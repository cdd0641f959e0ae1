#pragma once

#include "ui/hud/sets/UIHUDwidgetConventional.h"

/// An online race: as a race for places, whose objectives never grey.
class UIHUDwidgetMultiplayer : public UIHUDwidgetConventional {
private:
    [[nodiscard]] bool IsWithinReach(int) const override { return true; }
};
