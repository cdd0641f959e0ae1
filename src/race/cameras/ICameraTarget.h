#pragma once

#include "engine/math/Vector3.h"

class Transform;

/// What a race camera follows.
class ICameraTarget {
public:
    /// World space, metres a second.
    [[nodiscard]] virtual Vector3 Velocity() const = 0;
    [[nodiscard]] virtual Transform& GetTransform() const = 0;

protected:
    ~ICameraTarget() = default;
};
