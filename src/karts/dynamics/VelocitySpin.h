#pragma once

#include "engine/scene/Component.h"

/// Spins its object about the vertical, faster the faster it travels. It winds up slowly and runs on when it stops.
class VelocitySpin : public Component {
public:
    void Declare(Fields& fields) override;

    float minSpeed = 1.0f;        ///< m/s
    float maxSpeed = 30.0f;       ///< m/s
    float momentum = 0.99f;       ///< the share of its spin that it keeps each frame
    float velToSpinRate = 90.0f;  ///< degrees a metre

private:
    void Start() override { prevPos = transform().position(); }
    void Update() override;

    float speed = 0.0f;
    Vector3 prevPos;
};
