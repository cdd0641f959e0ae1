#pragma once

#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/render/resources/Texture.h"

class Camera;
class GroundShadow;
class Mesh;

/// The blurred outline that the sun throws of a `GroundShadow`'s renderers onto the ground under them.
/// It is traced on the CPU: so small a picture is quickly done, whereas reading a texture that was drawn earlier in the
/// frame makes a software renderer stop and finish everything.
class Silhouette {
public:
    static constexpr int PIXELS = 96;
    static constexpr float LONGEST_SLANT = 1.6f;  ///< metres of shadow for each metre of height

    Silhouette();

    void Trace(const GroundShadow& shadow, Vector3 toSun, const Camera& camera);

    Texture picture{PIXELS, PIXELS, Texture::Format::Alpha};
    Vector2 centre, reach;   ///< of the picture, in the caster's x and z
    std::int64_t frame = 0;  ///< in which it was traced

private:
    void Fill(const Mesh& mesh, const Matrix4& toPixels);
};
