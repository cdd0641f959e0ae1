#pragma once

#include "engine/scene/Component.h"

/// Bobs its object up and down around the height at which it starts.
class SinBob : public Component {
public:
    void Declare(Fields& fields) override;

    float rate = 1.0f;       ///< radians a second
    float amplitude = 0.5f;  ///< metres
    float refVal = 0.0f;     ///< the phase, radians
    float spin = 0.0f;       ///< degrees it also turns about its up axis for each radian of the phase

private:
    void Start() override;
    void Update() override;

    float startHeight = 0.0f;
    Quaternion startRotation;
};
