/*
 * Renders static casters into a depth texture from the sun's direction, and gives shaders what
 * they need to look it up. Refresh returns early when its inputs match those of the last call;
 * otherwise it gathers the casters, bounds them in the sun's space and calls Allocate before Fit,
 * which needs the size in texels. BindTo reads the texture without a check, so it must follow a
 * Refresh that returned true, with no Release between.
 */
#include "engine/render/passes/ShadowMap.h"

#include "engine/render/passes/StaticBatches.h"
#include "engine/render/passes/SurfacePass.h"

namespace {

constexpr int SHORTEST_SIDE = 512;
constexpr float MOST_TEXELS = 5e6f;
constexpr float WANTED_TEXEL_SIZE = 0.04f;   // metres; any finer and the edges stop looking soft
constexpr float EMPTY_BORDER_TEXELS = 4.0f;  // what lies beyond the map reads its border, which must be in the sun
constexpr float SLOPE_BIAS = 1.5f;
constexpr float NORMAL_OFFSET_TEXELS = 1.2f;

int TexelsAlong(float metres, float texelSize) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return Math::Clamp(Math::CeilToInt(metres / texelSize), SHORTEST_SIDE, largest);
}

}  // namespace

bool ShadowMap::Refresh(Device& device, const StaticBatches& statics, Vector3 toSun, LayerMask layers) {
    const Subject wanted{statics.digest(), toSun, layers};
    // The new subject is stored even if no caster turns up, so a scene without any is not searched
    // again on the next call.
    if (std::exchange(subject, wanted) == wanted) return hasCasters;

    // A rotation alone, which turns the sun's rays to run along z; x and y then span the map.
    const Matrix4 worldToSun = Matrix4::TRS({}, Quaternion::LookRotation(-toSun).Inverse(), Vector3::ONE);
    std::vector<const StaticBatches::Batch*> casters;
    Bounds bounds;
    for (const auto& batch : statics.batches()) {
        if (!batch.castShadows || !layers.Contains(batch.layer) || !batch.material->CanCastShadow()) continue;
        casters.push_back(&batch);
        for (const Vector3 vertex : batch.mesh.vertices) bounds.Encapsulate(worldToSun.MultiplyPoint(vertex));
    }
    // Casters whose meshes have no vertices leave the bounds empty and count as none.
    hasCasters = !bounds.IsEmpty();
    if (!hasCasters) return false;

    Allocate({bounds.size().x, bounds.size().y});
    const Matrix4 worldToClip = Fit(bounds, worldToSun);
    Device::Target(*frameBuffer, {0, 0, width, height});
    // Must come before the clear, because glClear leaves depth alone while depth writes are off.
    Device::Apply({.depth = Device::Depth::TestAndWrite, .depthBias = SLOPE_BIAS});
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const auto* batch : casters) DrawDepth(device, batch->mesh, *batch->material, worldToClip, texelSize / 2);
    return true;
}

void ShadowMap::Release() {
    frameBuffer.reset();
    texture.reset();
    // Without this, the next Refresh for the same scene would return early with no texture to
    // bind.
    subject = {};
    hasCasters = false;
}

void ShadowMap::BindTo(const Program& program) const {
    glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
    glBindTexture(GL_TEXTURE_2D, *texture);
    program.Set(Uniform::worldToShadow, worldToShadow);
    program.Set(Uniform::shadowOffset, texelSize * NORMAL_OFFSET_TEXELS);
    program.Set(Uniform::shadowTexel, Vector2{1.0f / width, 1.0f / height});
}

void ShadowMap::Allocate(Vector2 metres) {
    // Large scenes get coarser texels: 100 by 100 metres gives sqrt(10000 / 5e6), about 0.045, and
    // some 2237 texels a side, while 50 by 50 keeps 0.04 and takes 1250.
    const float wanted = std::max(WANTED_TEXEL_SIZE, std::sqrt(metres.x * metres.y / MOST_TEXELS));
    width = TexelsAlong(metres.x, wanted);
    height = TexelsAlong(metres.y, wanted);
    glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
    // Storage from glTexStorage2D cannot be resized, so each new size needs a new texture; emplace
    // deletes the old one first.
    glBindTexture(GL_TEXTURE_2D, texture.emplace(glGenTextures, glDeleteTextures));
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer.emplace(glGenFramebuffers, glDeleteFramebuffers));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *texture, 0);
}

Matrix4 ShadowMap::Fit(const Bounds& casters, const Matrix4& worldToSun) {
    constexpr Vector3 SLACK{0.1f, 0.1f, 1.0f};
    // The slack keeps flat casters from giving a zero scale, which has no inverse. At 512 texels
    // the factor is 1 + 8 / 512, which leaves nearly 4 texels clear on each side.
    const Vector3 reach = (casters.extents() + SLACK) * (1.0f + 2.0f * EMPTY_BORDER_TEXELS / std::min(width, height));
    // Reach is half the width, hence the 2. The clamped sides can make texels oblong, so the
    // longer edge counts.
    texelSize = 2.0f * std::max(reach.x / width, reach.y / height);
    const Matrix4 worldToClip = Matrix4::TRS(casters.center(), {}, reach).Inverse() * worldToSun;
    // Takes clip space's -1..1 to the 0..1 of texture coordinates and stored depth.
    worldToShadow = Matrix4::TRS(Vector3::ONE * 0.5f, {}, Vector3::ONE * 0.5f) * worldToClip;
    return worldToClip;
}
