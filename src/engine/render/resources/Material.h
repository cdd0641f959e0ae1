#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

class Fields;
struct AssetFile;
class Texture;

/// How a surface looks. In content, a JSON object of these fields (docs/rendering.md).
/// Materials are shared as `shared_ptr<const Material>`; to change one, copy it.
struct Material {
    enum class Shader {
        Lit,     ///< by the sun and the sky
        Unlit,   ///< its own colours
        Skybox,  ///< `skyFaces`, for `RenderSettings::skybox`
    };
    enum class Blend { Opaque, Cutout, Transparent, Additive };
    enum SkyFace { FrontTex, BackTex, LeftTex, RightTex, UpTex, DownTex, SKY_FACE_COUNT };

    static constexpr int OPAQUE_QUEUE = 2000, CUTOUT_QUEUE = 2450, TRANSPARENT_QUEUE = 3000;

    std::string name;
    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;

    Color baseColor;
    std::shared_ptr<const Texture> baseMap;
    Vector2 textureScale{1.0f, 1.0f};
    Vector2 textureOffset;

    /// Laid over the base map by its alpha, at the mesh's second coordinates (or else its first) times `detailScale`:
    /// a rubbered racing line, or broad patches that hide the tiling of a lawn.
    std::shared_ptr<const Texture> detailMap;
    Vector2 detailScale{1.0f, 1.0f};

    float gloss = 0.0f;     ///< 0..1: a highlight, a bright rim and the sky's reflection; below 0.25 it is matte
    float metallic = 0.0f;  ///< 0..1: how much a glossy surface's own colour mirrors the horizon
    Color specColor;        ///< of the highlight
    Color emission = Color::BLACK;  ///< light of its own, which shows the base map in the dark

    float alphaCutoff = 0.5f;  ///< below which a `Cutout` pixel is left out
    bool doubleSided = false;
    bool fog = true;
    bool decal = false;  ///< lies on another surface and must win against it: road markings, skid marks
    /// Lit only: whitened where it faces the sky by `RenderSettings::snowCover`. Ground, grass and foliage hold snow;
    /// a road, a kart or a sign does not.
    bool holdsSnow = false;
    std::optional<int> renderQueue;  ///< lower draws earlier; by default that of its blending

    /// Seen as a smooth dome, so a gradient shows no corners; fine detail is lost.
    std::array<std::shared_ptr<const Texture>, SKY_FACE_COUNT> skyFaces;
    /// Laid over the faces by its alpha: right round from straight ahead, and from the horizon at the bottom row to
    /// the zenith at the top. The dome is finer where it has them, but they stay soft.
    std::shared_ptr<const Texture> skyClouds;

    [[nodiscard]] bool IsTransparent() const { return blend == Blend::Transparent || blend == Blend::Additive; }
    [[nodiscard]] bool CanCastShadow() const { return !IsTransparent() && !decal; }
    [[nodiscard]] int Queue() const;

    void Declare(Fields& fields);
    /// Named after its file unless it says otherwise.
    [[nodiscard]] static std::shared_ptr<Material> Load(const AssetFile& file);
};
