/*
 * Draws one mesh with one material, either shaded or as depth alone. `FeaturesFor` turns the
 * material, the light and the state of the shadow map into a set of shader features, and
 * `DrawSurface` uses that same set to choose the program and to decide which lighting uniforms it
 * needs. `ShaderKindOf` runs the same choice without drawing, so that callers can compare surfaces
 * by variant.
 */
#include "engine/render/passes/SurfacePass.h"

#include "engine/render/Camera.h"
#include "engine/render/passes/ShadowMap.h"

namespace {

constexpr float MATTE_BELOW = 0.25f;  // less gloss than this is not worth its cost
constexpr float DECAL_BIAS = -2.0f;
constexpr float BROADEST_HIGHLIGHT = 2.0f, TIGHTEST_HIGHLIGHT = 22.0f;

// Gloss, shadow and snow all depend on the material being lit, and fine shadows on there being
// shadows at all. Transparent materials get no gloss, however high theirs is.
ShaderFeatures FeaturesFor(const Surface& surface, const Lighting& lighting, bool shadowMapped, bool luxuries) {
    using enum ShaderFeature;
    const Material& material = *surface.material;
    const bool lit = material.shader == Material::Shader::Lit;
    const bool shadowed = lit && surface.receiveShadows && shadowMapped;
    return ShaderFeatures()
        .With(TEXTURE, material.baseMap != nullptr)
        .With(DETAIL, material.detailMap != nullptr)
        .With(LIT, lit)
        .With(GLOSS, lit && material.gloss >= MATTE_BELOW && !material.IsTransparent())
        .With(SHADOW, shadowed)
        .With(FINE_SHADOW, shadowed && luxuries)
        .With(CUTOUT, material.blend == Material::Blend::Cutout)
        .With(BLEND, material.IsTransparent())
        .With(SNOW, lit && material.holdsSnow && lighting.snowCover > 0.0f);
}

void SetLighting(const Program& program, const View& view, const Material& material, ShaderFeatures features) {
    const Lighting& lighting = view.lighting;
    if (features.Has(ShaderFeature::LIT)) {
        program.Set(Uniform::toSun, lighting.toSun);
        program.Set(Uniform::sunColor, lighting.sunColor);
        // The fill light comes from behind the viewer: the camera's heading is flattened to the
        // horizontal and reversed.
        program.Set(Uniform::toFill, -view.camera.transform().forward().WithY(0).Normalized());
        program.Set(Uniform::skyLight, lighting.skyLight);
        program.Set(Uniform::groundLight, lighting.groundLight);
    }
    if (features.Has(ShaderFeature::GLOSS)) {
        program.Set(Uniform::eye, view.eye);
        program.Set(Uniform::skyReflection, lighting.skyReflection);
        program.Set(Uniform::groundReflection, lighting.groundReflection);
    }
    if (features.Has(ShaderFeature::SHADOW)) {
        // The pointer cannot be null here, because `DrawSurface` allows the SHADOW feature only
        // when the view has a shadow map.
        view.shadowMap->BindTo(program);
        program.Set(Uniform::shadowStrength, lighting.shadowStrength);
    }
    if (features.Has(ShaderFeature::SNOW)) program.Set(Uniform::snowCover, lighting.snowCover);
    program.Set(Uniform::fogColor, lighting.fogColor);
    // Set even without fog, as a program keeps its uniforms from one draw to the next; a zero
    // falloff replaces what the last surface left.
    program.Set(Uniform::fogFalloff, lighting.fog && material.fog ? lighting.fogFalloff : Vector2{});
}

// Shared with `DrawDepth`, so that a cutout has its holes in the same places in both.
void SetBaseMap(Device& device, const Program& program, const Material& material) {
    if (material.baseMap) device.Bind(BASE_UNIT, *material.baseMap, Device::Sampling::Surface);
    const Vector2 scale = material.textureScale, offset = material.textureOffset;
    program.Set(Uniform::baseTiling, Vector4{scale.x, scale.y, offset.x, offset.y});
    program.Set(Uniform::alphaCutoff, material.alphaCutoff);
}

void SetMaterial(Device& device, const Program& program, const Material& material) {
    SetBaseMap(device, program, material);
    if (material.detailMap) device.Bind(DETAIL_UNIT, *material.detailMap, Device::Sampling::Surface);
    const Color color = material.baseColor;
    // Squaring holds the highlight broad until the gloss is high: a gloss of 0.5 gives 2 + 20 *
    // 0.25 = 7, well short of the midpoint of 12.
    const float tightness = Math::Lerp(BROADEST_HIGHLIGHT, TIGHTEST_HIGHLIGHT, material.gloss * material.gloss);
    program.Set(Uniform::baseColor, Vector4{color.r, color.g, color.b, color.a});
    program.Set(Uniform::detailScale, material.detailScale);
    program.Set(Uniform::emission, Rgb(material.emission));
    program.Set(Uniform::specColor, Rgb(material.specColor));
    program.Set(Uniform::finish, Vector3{material.gloss, material.metallic, tightness});
    // With premultiplied blending, a coverage of zero adds the surface's light without dimming
    // what is behind it.
    program.Set(Uniform::coverage, material.blend == Material::Blend::Additive ? 0.0f : 1.0f);

    const bool transparent = material.IsTransparent();
    // Transparent surfaces are tested against depth but do not write it, so they do not hide one
    // another from later draws.
    Device::Apply({.blending = transparent ? Device::Blending::Premultiplied : Device::Blending::Off,
                   .depth = transparent ? Device::Depth::Test : Device::Depth::TestAndWrite,
                   .cullBackFaces = !material.doubleSided,
                   .depthBias = material.decal ? DECAL_BIAS : 0.0f});
}

}  // namespace

void DrawSurface(Device& device, const View& view, const Surface& surface) {
    const ShaderFeatures features =
        FeaturesFor(surface, view.lighting, view.shadowMap != nullptr, device.AffordsLuxuries());
    const Program& program = device.Use(ShaderSources::SURFACE, features);
    SetLighting(program, view, *surface.material, features);
    SetMaterial(device, program, *surface.material);
    program.Set(Uniform::viewProjection, view.worldToClip);
    program.Set(Uniform::model, surface.toWorld);
    program.Set(Uniform::normalMatrix, NormalAxes(surface.toWorld));
    // Clockwise is the front by default. A mirrored object or a mirrored camera reverses the
    // winding on screen, and both together cancel out: neither or both gives `GL_CW`, just one
    // gives `GL_CCW`.
    glFrontFace(surface.toWorld.IsMirrored() == view.camera.mirrored ? GL_CW : GL_CCW);
    device.Draw(*surface.mesh, surface.tolerance);
}

unsigned ShaderKindOf(const Surface& surface, const Lighting& lighting) {
    // The shadow map and the luxuries are the same for surfaces drawn in one view, so fixed values
    // serve for telling variants apart.
    return FeaturesFor(surface, lighting, true, false).bits;
}

void DrawDepth(Device& device, const Mesh& mesh, const Material& material, const Matrix4& toClip, float tolerance) {
    // Without a base map there is no alpha to cut by, so such a material takes the plain variant
    // and binds no texture.
    const bool cutout = material.blend == Material::Blend::Cutout && material.baseMap;
    const Program& program = device.Use(ShaderSources::DEPTH, ShaderFeatures().With(ShaderFeature::CUTOUT, cutout));
    if (cutout) SetBaseMap(device, program, material);
    // The model uniform carries the whole way to clip space here, so no view projection is set.
    program.Set(Uniform::model, toClip);
    device.Draw(mesh, tolerance);
}
