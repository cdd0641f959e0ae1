#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// A directional light, shining along its object's forward axis. A camera uses one: the most recently enabled light
/// whose `cullingMask` shares a layer with its own.
class Light : public Component {
public:
    void Declare(Fields& fields) override;

    Color color;
    float intensity = 0.7f;  ///< 0.7 is a sunny day, on which lit ground shows its own colour
    bool shadows = true;
    float shadowStrength = 0.6f;  ///< 0..1
    LayerMask cullingMask;

    /// Null when there is none.
    [[nodiscard]] static const Light* ShiningOn(LayerMask layers);

private:
    void OnEnable() override;
    void OnDisable() override;
};
