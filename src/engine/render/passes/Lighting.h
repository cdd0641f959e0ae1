#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Light;
struct RenderSettings;

/// The scene's light and air as the shaders want them. Colours are red, green and blue in x, y and z.
struct Lighting {
    Vector3 toSun = Vector3::UP;
    Vector3 sunColor;                         ///< what a surface gains by facing the sun
    float shadowStrength = 0.0f;              ///< the share of that which a shadow takes away; 0 for no shadows
    Vector3 skyLight, groundLight;            ///< on surfaces that face up and down
    Vector3 skyReflection, groundReflection;  ///< what gloss mirrors above and below the horizon
    bool fog = false;
    Vector3 fogColor;
    Vector2 fogFalloff;      ///< what is left of a colour at depth d is 2^(x d + y d²)
    float snowCover = 0.0f;  ///< see `RenderSettings::snowCover`

    /// `sun` may be null.
    [[nodiscard]] static Lighting Of(const RenderSettings& settings, const Light* sun);

    /// What a shadow multiplies level ground by.
    [[nodiscard]] Vector3 ShadeOnGround() const;
};

[[nodiscard]] constexpr Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}
