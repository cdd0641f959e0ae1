#pragma once

#include "engine/scene/Component.h"

/// Trails a target lazily, in real time: whenever the target moves, a new journey of six seconds towards it begins.
class Follow : public Component {
public:
    void Declare(Fields& fields) override;

    void Activate();
    void Deactivate() { SetEnabled(false); }

    Handle<Transform> target;

private:
    void OnEnable() override { SetOut(); }
    void Update() override;
    void SetOut();

    Vector3 origin;
    Vector3 targetLastPos;
    float elapsed = 0.0f;  ///< seconds
};
