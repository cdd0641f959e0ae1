#pragma once

#include "online/OnlineFwd.h"
#include "ui/hud/sets/UIHUDwidgetConventional.h"

/// An online race: as a race for places, whose objectives never grey.
class UIHUDwidgetMultiplayer : public UIHUDwidgetConventional {
public:
    void Declare(Fields& fields) override;

    Handle<UIMultiplayerHUDMessage> bannerMessage;

private:
    [[nodiscard]] bool IsWithinReach(int) const override { return true; }
};
