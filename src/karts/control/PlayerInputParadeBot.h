#pragma once

#include "karts/control/VehicleInput.h"

/// The autopilot that takes a kart over at its finish: flat out for a moment, then a gentle lap down the middle.
class PlayerInputParadeBot : public VehicleInput {
public:
    using VehicleInput::VehicleInput;

    void UpdateInput(float deltaTime) override;

private:
    [[nodiscard]] float WantedThrottle() const;

    float postRaceTimer = 0.0f;  ///< seconds since it took over
};
