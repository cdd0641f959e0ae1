/*
 * Darkens the ground under objects with flat squares that carry a traced outline. `Prepare` must
 * run first for the same view: it lists the shadows in sight and renews a limited number of
 * outlines, the most urgent first. `Draw` then multiplies each listed shadow onto the picture,
 * fading it with distance.
 */
#include "engine/render/passes/GroundShadowPass.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/Silhouette.h"
#include "engine/render/renderers/GroundShadow.h"
#include "engine/scene/Time.h"

namespace {

constexpr std::size_t TRACES_A_FRAME = 2, TRACES_A_FRAME_ON_A_GPU = 6;
constexpr float OLDEST_TRACE = 45.0f;                  // frames, after which it is traced whatever the cost
constexpr float FADE_START = 45.0f, FADE_END = 70.0f;  // metres from the camera
constexpr float CONTACT_SPREAD = 0.65f;                // of the footprint, from its centre
constexpr float LIFT = 0.025f;                         // metres; the ground is never quite a plane
constexpr float DEPTH_BIAS = -3.0f;

/// Whether any of the ground that it may darken is in view.
bool IsInView(const GroundShadow& shadow, const View& view) {
    // Half the footprint's diagonal plus the longest stretch that the height can cast. Used on all
    // three axes, it makes a box that holds the shadow whichever way the sun stands.
    const Vector3 reach = Vector3::ONE * (shadow.footprint.Magnitude() / 2 + shadow.height * Silhouette::LONGEST_SLANT);
    return view.camera.cullingMask.Contains(shadow.gameObject().layer) &&
           view.frustum.Intersects(Transformed({-reach, reach}, shadow.transform().localToWorld()));
}

/// Frames since its outline was traced, and fewer for one further away; infinite for one that must be traced now.
float Urgency(const Silhouette* silhouette, float distance) {
    const float age = silhouette ? static_cast<float>(Time::frameCount() - silhouette->frame) : HUGE_VALF;
    // An outline 30 frames old at distance 9 scores 3, and one 10 frames old at distance 1 scores
    // 5, so the nearer goes first.
    return age > OLDEST_TRACE ? HUGE_VALF : age / (1 + distance);
}

}  // namespace

GroundShadowPass::GroundShadowPass() {
    square.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    square.triangles = {0, 1, 2, 0, 2, 3};
}

void GroundShadowPass::Prepare(const Device& device, const View& view) {
    // Cleared ahead of the early return, so that without shadows `Draw` finds nothing to do
    // instead of an older view's list.
    sightings.clear();
    if (view.lighting.shadowStrength == 0.0f) return;
    for (GroundShadow* shadow : GroundShadow::All()) {
        const Matrix4& toWorld = shadow->transform().localToWorld();
        // Measured in the shadow's own scale: something twice as large at 100 m counts as 50 and
        // stays visible for longer.
        const float distance = Distance(toWorld.Column(3), view.eye) / LargestScale(toWorld);
        if (distance > FADE_END || !IsInView(*shadow, view)) continue;
        sightings.push_back({shadow, distance, Urgency(shadow->silhouette.get(), distance)});
    }

    std::ranges::sort(sightings, std::greater(), &Sighting::urgency);
    const std::size_t budget = device.AffordsLuxuries() ? TRACES_A_FRAME_ON_A_GPU : TRACES_A_FRAME;
    // The budget limits routine renewals only. Infinite urgencies are sorted to the front and are
    // all traced, even beyond it, so every sighting has an outline by the time `Draw` reads it.
    for (std::size_t i = 0; i < sightings.size() && (i < budget || std::isinf(sightings[i].urgency)); ++i) {
        std::shared_ptr<Silhouette>& silhouette = sightings[i].shadow->silhouette;
        if (!silhouette) silhouette = std::make_shared<Silhouette>();
        silhouette->Trace(*sightings[i].shadow, view.lighting.toSun, view.camera);
    }
}

void GroundShadowPass::Draw(Device& device, const View& view) const {
    if (sightings.empty()) return;
    const Program& program = device.Use(ShaderSources::GROUND_SHADOW,
                                        ShaderFeatures().With(ShaderFeature::SHADOW, view.shadowMap != nullptr));
    if (view.shadowMap) view.shadowMap->BindTo(program);
    program.Set(Uniform::viewProjection, view.worldToClip);
    Device::Apply({.blending = Device::Blending::Multiply, .depth = Device::Depth::Test, .depthBias = DEPTH_BIAS});

    // The share of light that the shadow takes away. Scaling this by the fade, and not the shade
    // itself, lets a distant shadow dwindle to no change.
    const Vector3 taken = Vector3::ONE - view.lighting.ShadeOnGround();
    for (const Sighting& sighting : sightings) {
        const GroundShadow& shadow = *sighting.shadow;
        const auto& [picture, centre, reach, frame] = *shadow.silhouette;
        // The limits are given in reverse so that the result falls with distance: 0.5 at 57.5 and
        // 0 at 70.
        const float fade = Math::InverseLerp(FADE_END, FADE_START, sighting.distance);
        const Vector2 contact = shadow.footprint * CONTACT_SPREAD;
        // The square stands upright in x and y, so a quarter turn about x lays it on the ground.
        // The outline's `centre.y` is therefore a z here.
        const Matrix4 placement = Matrix4::TRS({centre.x, shadow.groundHeight + LIFT, centre.y},
                                               Quaternion::Euler(90, 0, 0), {reach.x, reach.y, 1});
        program.Set(Uniform::model, shadow.transform().localToWorld() * placement);
        // The square's half size and centre, counted in contact sizes. A footprint 2 wide has a
        // contact size of 1.3, so a reach of 2.6 is passed as 2.
        program.Set(Uniform::baseTiling,
                    Vector4{reach.x / contact.x, reach.y / contact.y, centre.x / contact.x, centre.y / contact.y});
        program.Set(Uniform::baseColor,
                    Vector4{taken.x * fade, taken.y * fade, taken.z * fade, shadow.contactDarkness * fade});
        device.Bind(BASE_UNIT, picture, Device::Sampling::Flat);
        device.Draw(square);
    }
}
