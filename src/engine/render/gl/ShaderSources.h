#pragma once

#include <string_view>

/// The two stages of a GLSL ES 3.00 program, without the version line and the variant's defines.
struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
};

/// Every shader of the engine. They work on display (sRGB) values and write premultiplied alpha.
namespace ShaderSources {

extern const ShaderSource SURFACE;         ///< meshes; see ShaderFeature for its variants
extern const ShaderSource DEPTH;           ///< the shape of a mesh alone, for the shadow map
extern const ShaderSource GROUND_SHADOW;   ///< a silhouette laid softly on the ground
extern const ShaderSource SKY;             ///< the vertex-coloured dome, on the far plane
extern const ShaderSource QUAD;            ///< textured 2D quads
extern const ShaderSource DISTANCE_FIELD;  ///< glyphs

}  // namespace ShaderSources
