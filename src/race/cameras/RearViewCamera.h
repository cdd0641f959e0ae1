#pragma once

#include "engine/scene/Component.h"

/// A mirror on the player's kart.
class RearViewCamera : public Component {
public:
    /// Empty when the template is missing.
    static Handle<RearViewCamera> CreateFromResource(Transform& attach);

    void Declare(Fields& fields) override;
    void Initialise(Transform& attach);

    // Both in the kart's own space.
    Vector3 offset;
    Vector3 lookDir = -Vector3::FORWARD;
};
