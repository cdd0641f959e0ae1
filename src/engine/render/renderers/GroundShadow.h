#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

class Silhouette;

/// The shadow of something that moves: the outline of the shadow-casting renderers at and below this object, thrown
/// by the sun onto the flat ground under it, and a soft darkness where it touches down.
/// That costs a few pixels, where a second shadow map would cost all of them.
class GroundShadow : public Component {
public:
    void Declare(Fields& fields) override;

    float groundHeight = 0.0f;      ///< of the ground on the object's own up axis, metres
    Vector2 footprint{1.0f, 1.0f};  ///< width and length of what stands on the ground, metres
    float height = 1.0f;            ///< of the caster above the ground, metres
    float contactDarkness = 0.45f;  ///< 0..1

    /// The active and enabled ones.
    [[nodiscard]] static const std::vector<GroundShadow*>& All();

private:
    friend class GroundShadowPass;

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Silhouette> silhouette;  ///< made when it is first seen
};
