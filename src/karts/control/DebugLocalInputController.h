#pragma once

#include "karts/KartsFwd.h"

/// Works the player's controls from the arrow keys and Left Shift, for a kart that is driven without the race HUD.
class DebugLocalInputController {
public:
    explicit DebugLocalInputController(PlayerInputLocal& playerInput) : playerInput(playerInput) {}

    void Update();

private:
    PlayerInputLocal& playerInput;
};
