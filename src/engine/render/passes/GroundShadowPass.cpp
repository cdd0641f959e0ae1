#include "engine/render/passes/GroundShadowPass.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/GroundShadow.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/SurfacePass.h"
#include "engine/scene/Time.h"

namespace {

constexpr int SILHOUETTE_PIXELS = 128;
constexpr float BLUR_PIXELS = 1.3f;
constexpr std::size_t TRACES_A_FRAME = 2, TRACES_A_FRAME_ON_A_GPU = 12;
constexpr float OLDEST_TRACE = 45.0f;  // frames, after which it is traced whatever the cost
constexpr float FADE_START = 45.0f, FADE_END = 70.0f;  // metres from the camera
constexpr float LONGEST_SLANT = 1.6f;                  // metres of shadow for each metre of height
constexpr float OVERHANG = 0.35f;                      // metres that arms and wings may reach beyond the footprint
constexpr float CONTACT_SPREAD = 0.62f;                // of the footprint, from its centre
constexpr float LIFT = 0.025f;                         // metres; the ground is never quite a plane
constexpr float DEPTH_BIAS = -3.0f;
constexpr float TRACE_TOLERANCE = 0.03f;

}  // namespace

/// A caster's outline on the ground, as it was when last traced.
struct Silhouette {
    RenderTexture picture{SILHOUETTE_PIXELS, SILHOUETTE_PIXELS};
    Vector2 centre, reach;  ///< of the picture, in the caster's x and z
    std::int64_t frame = 0;
};

GroundShadowPass::GroundShadowPass() {
    square.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    square.triangles = {0, 1, 2, 0, 2, 3};
}

void GroundShadowPass::Prepare(Device& device, const View& view) {
    sightings.clear();
    if (view.lighting.shadowStrength == 0.0f) return;
    for (GroundShadow* shadow : GroundShadow::All()) {
        const Matrix4& toWorld = shadow->transform().localToWorld();
        const float distance = Distance(toWorld.Column(3), view.eye) / LargestScale(toWorld);
        const Vector3 reach = Vector3::ONE * (shadow->footprint.Magnitude() / 2 + shadow->height * LONGEST_SLANT);
        if (distance > FADE_END || !view.camera.cullingMask.Contains(shadow->gameObject().layer) ||
            !view.frustum.Intersects(Transformed({-reach, reach}, toWorld)))
            continue;
        const Silhouette* silhouette = shadow->silhouette.resource.get();
        const float age = silhouette ? static_cast<float>(Time::frameCount() - silhouette->frame) : HUGE_VALF;
        sightings.push_back({shadow, distance, age > OLDEST_TRACE ? HUGE_VALF : age / (1 + distance)});
    }

    std::ranges::sort(sightings, std::greater(), &Sighting::urgency);
    const std::size_t budget = device.AffordsLuxuries() ? TRACES_A_FRAME_ON_A_GPU : TRACES_A_FRAME;
    for (std::size_t i = 0; i < sightings.size() && (i < budget || std::isinf(sightings[i].urgency)); ++i)
        Trace(device, view, *sightings[i].shadow);
}

void GroundShadowPass::Trace(Device& device, const View& view, GroundShadow& shadow) {
    if (!shadow.silhouette.resource) shadow.silhouette.resource = std::make_shared<Silhouette>();
    Silhouette& silhouette = *shadow.silhouette.resource;

    const Vector3 toSun = shadow.transform().InverseTransformDirection(view.lighting.toSun);
    const Vector3 slant = ClampMagnitude(toSun.WithY(0) / -std::max(toSun.y, 0.01f), LONGEST_SLANT);
    const Vector2 centre = Vector2{slant.x, slant.z} * shadow.height / 2;
    const Vector2 reach = shadow.footprint / 2 + Vector2{std::abs(centre.x) + OVERHANG, std::abs(centre.y) + OVERHANG};
    silhouette.centre = centre;
    silhouette.reach = reach;
    silhouette.frame = Time::frameCount();

    // Slides every point down the sun's ray to the ground, and frames the result.
    const Vector2 shift = -Vector2{slant.x, slant.z} * shadow.groundHeight - centre;
    const Matrix4 flatten{{1 / reach.x, 0, 0, 0,                        //
                           slant.x / reach.x, slant.z / reach.y, 0, 0,  //
                           0, 1 / reach.y, 0, 0,                        //
                           shift.x / reach.x, shift.y / reach.y, 0, 1}};
    const Matrix4 worldToClip = flatten * shadow.transform().localToWorld().Inverse();

    Device::Target(GpuTexture::Of(silhouette.picture).FrameBuffer(false), {0, 0, SILHOUETTE_PIXELS, SILHOUETTE_PIXELS});
    Device::Apply({});
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const auto& renderer : shadow.gameObject().GetComponentsInChildren<Renderer>()) {
        const Material* material = renderer->material.get();
        if (!renderer->isActiveAndEnabled() || !renderer->castShadows || !material || !CanCastShadow(*material)) continue;
        const auto [mesh, toWorld] = renderer->GeometryFor(view.camera);
        if (mesh) DrawSilhouette(device, *mesh, *material, worldToClip * toWorld, TRACE_TOLERANCE);
    }
}

void GroundShadowPass::Draw(Device& device, const View& view) const {
    if (sightings.empty()) return;
    const Program& program = device.Use(ShaderSources::GROUND_SHADOW,
                                        ShaderFeatures().With(ShaderFeature::SHADOW, view.shadowMap != nullptr));
    if (view.shadowMap) view.shadowMap->BindTo(program);
    program.Set(Uniform::viewProjection, view.worldToClip);
    program.Set(Uniform::shadowTexel, BLUR_PIXELS / SILHOUETTE_PIXELS);
    Device::Apply({.blending = Device::Blending::Multiply, .depth = Device::Depth::Test, .depthBias = DEPTH_BIAS});

    const Vector3 taken = Vector3::ONE - view.lighting.ShadeOnGround();
    for (const Sighting& sighting : sightings) {
        const GroundShadow& shadow = *sighting.shadow;
        const auto& [picture, centre, reach, frame] = *shadow.silhouette.resource;
        const float fade = Math::InverseLerp(FADE_END, FADE_START, sighting.distance);
        const Vector2 contact = shadow.footprint * CONTACT_SPREAD;
        const Matrix4 placement = Matrix4::TRS({centre.x, shadow.groundHeight + LIFT, centre.y},
                                               Quaternion::Euler(90, 0, 0), {reach.x, reach.y, 1});
        program.Set(Uniform::model, shadow.transform().localToWorld() * placement);
        program.Set(Uniform::baseTiling,
                    Vector4{reach.x / contact.x, reach.y / contact.y, centre.x / contact.x, centre.y / contact.y});
        program.Set(Uniform::baseColor,
                    Vector4{taken.x * fade, taken.y * fade, taken.z * fade, shadow.contactDarkness * fade});
        device.Bind(BASE_UNIT, picture, Device::Sampling::Flat);
        device.Draw(square);
    }
}
