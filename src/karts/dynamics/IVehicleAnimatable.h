#pragma once

/// What the animator asks of a kart every frame.
class IVehicleAnimatable {
public:
    /// -1 at full left, 1 at full right.
    [[nodiscard]] virtual float GetNormalisedSteeringAngle() const = 0;
    /// -1 on the brake, 1 at full throttle.
    [[nodiscard]] virtual float GetNormalisedThrottlePosition() const = 0;
    /// Negative while rolling backwards.
    [[nodiscard]] virtual float GetWheelRotationSpeed() const = 0;
    /// Of each front wheel: radians, positive to the right.
    [[nodiscard]] virtual float GetSteeringAngleLeft() const = 0;
    [[nodiscard]] virtual float GetSteeringAngleRight() const = 0;

protected:
    ~IVehicleAnimatable() = default;
};
