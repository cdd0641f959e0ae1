#include "engine/render/passes/SceneDrawer.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/base/Heap.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/renderers/Painter.h"

namespace {

constexpr float SIMPLIFICATION_PIXELS = 1.5f, SIMPLIFICATION_PIXELS_ANTIALIASED = 0.4f;
constexpr float MOST_PIXELS_WITHOUT_A_GPU = 1600 * 900;
constexpr std::size_t LARGE_ARRIVAL_BYTES = 16 << 20;
/// Of the far clipping plane to the near. Within it, as across a room, sixteen bits of depth are enough.
constexpr float MOST_DEPTH_IN_SIXTEEN_BITS = 100.0f;

bool ShowsSky(const Camera& camera) {
    return camera.ClearsColor() && camera.clearFlags == Camera::ClearFlags::Skybox && !camera.orthographic &&
           RenderSettings::Current().skybox;
}

void Clear(GLbitfield buffers, Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

void ForEachTexture(const StaticBatches& statics, void (*visit)(const Texture&)) {
    const auto visitMaps = [visit](const Material* material) {
        if (material && material->baseMap) visit(*material->baseMap);
        if (material && material->detailMap) visit(*material->detailMap);
    };
    for (const auto& batch : statics.batches()) visitMaps(batch.material.get());
    for (const Renderer* renderer : statics.loose()) visitMaps(renderer->material.get());
}

Viewport Snapped(Rect pixels) {
    const int x = Math::RoundToInt(pixels.x), y = Math::RoundToInt(pixels.y);
    return {x, y, Math::RoundToInt(pixels.max().x) - x, Math::RoundToInt(pixels.max().y) - y};
}

Graphics::Pass PassOf(const DrawList::Item& item) {
    if (const auto* surface = std::get_if<Surface>(&item.what))
        return surface->material->IsTransparent() ? Graphics::Pass::Transparent : Graphics::Pass::Opaque;
    return std::holds_alternative<Painter*>(item.what) ? Graphics::Pass::Painted : Graphics::Pass::Backdrop;
}

}  // namespace

void SceneDrawer::BeginFrame(std::span<const Camera* const> cameras) {
    device.BeginFrame();
    const bool hadIdle = !idleBuffers.empty();
    idleBuffers = std::exchange(buffers, {});
    if (KeepOnlyBuffersFor(cameras) || hadIdle) RecycleQueue();
    GpuTexture::BeginFrame();
}

void SceneDrawer::SkipFrame(std::span<const Camera* const> cameras) {
    if (KeepOnlyBuffersFor(cameras)) RecycleQueue();
}

bool SceneDrawer::KeepOnlyBuffersFor(std::span<const Camera* const> cameras) {
    // A buffer that no camera can ask for goes before this frame's pictures arrive, not after: a showroom's
    // multisampling would otherwise still be there when the menu that follows it comes in.
    const auto isUnwanted = [&](const SceneBuffer& buffer) {
        return std::ranges::none_of(cameras, [&](const Camera* camera) {
            return BufferFormatOf(*camera, Snapped(camera->pixelRect())) == buffer.format;
        });
    };
    return std::erase_if(buffers, isUnwanted) + std::erase_if(idleBuffers, isUnwanted) > 0;
}

void SceneDrawer::ForgetScene() {
    // The batches would otherwise keep the old scene's meshes and pictures until the next frame is drawn, while the
    // next scene is built and its pictures decoded.
    statics.Forget();
    ReleaseTargets();
    // After this, what the old scene's objects and assets let go of is freed at once, not when the queue moves on. The
    // heap keeps what it has, since the next scene is about to fill it again. Building that scene takes longer than
    // the queue takes to empty.
    RecycleQueue(false);
}

void SceneDrawer::Prepare() {
    Animation::SampleAll();
    // New scenery is as good as a new scene, which needs the room more than it needs what the old one left in it.
    const bool isNewScene = statics.Refresh();
    if (isNewScene) {
        ReleaseTargets();
        GpuTexture::BeginFrame();
    }
    const std::size_t before = GpuTexture::EvictableBytes();
    ForEachTexture(statics, [](const Texture& texture) { GpuTexture::Expect(texture, GpuTexture::Use::Surface); });
    const std::size_t after = GpuTexture::EvictableBytes();
    // A showroom's multisampling takes its room from the pictures' budget: those that it hides make way for it.
    std::size_t buffersTake = 0;
    for (const SceneBuffer& buffer : idleBuffers) buffersTake += buffer.sampleBytes();
    // The cameras draw after this, so what they showed in the last frame has not been asked for in this one yet, and
    // is spared. A new scene spares only its own scenery.
    constexpr std::uint64_t THIS_FRAME = 1, SINCE_THE_LAST = 2;
    GpuTexture::EvictIdle(isNewScene ? THIS_FRAME : SINCE_THE_LAST, buffersTake);
    const bool isCrowded = after > before + LARGE_ARRIVAL_BYTES && after > GpuTexture::BUDGET_BYTES;
    if (isNewScene || isCrowded) MoveIn();
    device.EndPass(Graphics::Pass::Prepare);
}

void SceneDrawer::ReleaseTargets() {
    shadowMap.Release();
    buffers.clear();
    idleBuffers.clear();
}

void SceneDrawer::MoveIn() {
    RecycleQueue();
    Heap::ReturnFreeMemory();
    // Decoding takes room too, and had better be over before the shadow map and the buffers claim theirs.
    ForEachTexture(statics,
                   [](const Texture& texture) { std::ignore = GpuTexture::Of(texture, GpuTexture::Use::Surface); });
    Heap::ReturnFreeMemory();
}

void SceneDrawer::RecycleQueue(bool thenWait) {
    constexpr int LONGEST_QUEUE = 4;
    constexpr int SIDE = 512, LAYERS = 4;  // enough paint that each lot is still drying when the next is queued
    // A place is taken only while those before it are still busy, so the lots go to each in turn from an empty queue.
    glFinish();
    const Graphics::FrameStats ofTheScene = device.stats;
    const RenderTexture scrap(SIDE, SIDE);
    const Texture blank(1, 1);
    Device::Target(GpuTexture::Of(scrap).FrameBuffer(false), {0, 0, SIDE, SIDE});
    for (int lot = 0; lot < LONGEST_QUEUE; ++lot) {
        for (int layer = 0; layer < LAYERS; ++layer) quads.Cover(device, blank, true);
        glFlush();
    }
    // And it is left empty: what is drawn next would otherwise take a place beyond those recycled here, and could hold
    // on to its textures for many scenes after they are deleted.
    if (thenWait) glFinish();
    device.stats = ofTheScene;
}

void SceneDrawer::Draw(const Camera& camera) {
    if (const Viewport pixels = Snapped(camera.pixelRect()); pixels.width <= 0 || pixels.height <= 0) return;
    const View view = Survey(camera);
    const auto format = BufferFormatFor(view);
    format ? DrawThrough(view, BufferOf(*format)) : DrawDirectly(view);
}

std::optional<SceneBuffer::Format> SceneDrawer::BufferFormatFor(const View& view) const {
    if (!list.hasSurfaces() || !view.camera.ClearsDepth()) return std::nullopt;
    return BufferFormatOf(view.camera, view.viewport);
}

std::optional<SceneBuffer::Format> SceneDrawer::BufferFormatOf(const Camera& camera, Viewport viewport) const {
    const int width = viewport.width, height = viewport.height;
    if (width <= 0 || height <= 0) return std::nullopt;
    const bool roomDeep = camera.farClipPlane <= MOST_DEPTH_IN_SIXTEEN_BITS * camera.nearClipPlane;
    if (device.AffordsLuxuries()) return SceneBuffer::Format{width, height, true, roomDeep};

    // In a large window the scene is stretched from a smaller picture. The interface over it stays sharp.
    const float pixels = static_cast<float>(width) * static_cast<float>(height);
    const float scale = std::min(1.0f, std::sqrt(MOST_PIXELS_WITHOUT_A_GPU / pixels));
    if (scale == 1.0f && !camera.alwaysAntialias) return std::nullopt;
    return SceneBuffer::Format{Math::CeilToInt(width * scale), Math::CeilToInt(height * scale), camera.alwaysAntialias,
                               roomDeep};
}

void SceneDrawer::DrawDirectly(const View& view) {
    const Camera& camera = view.camera;
    if (TargetOf(camera, view.viewport) != view.viewport) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
    }
    const bool needsDepth = list.hasSurfaces() || camera.ClearsColor();
    Clear((camera.ClearsColor() && !ShowsSky(camera) ? GL_COLOR_BUFFER_BIT : 0) |
              (camera.ClearsDepth() && needsDepth ? GL_DEPTH_BUFFER_BIT : 0),
          camera.backgroundColor);
    glDisable(GL_SCISSOR_TEST);
    device.EndPass(Graphics::Pass::Clear);
    DrawItems(view);
}

Viewport SceneDrawer::TargetScreen() {
    const Viewport whole{0, 0, Screen::width, Screen::height};
    if (output == Graphics::Output::Window) {
        Device::Target(0, whole);
        return whole;
    }
    if (!offscreen || offscreen->width() != whole.width || offscreen->height() != whole.height)
        offscreen.emplace(whole.width, whole.height);
    Device::Target(GpuTexture::Of(*offscreen).FrameBuffer(true), whole);
    return whole;
}

void SceneDrawer::ClearScreen() {
    TargetScreen();
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, Color::BLACK);
    device.EndPass(Graphics::Pass::Clear);
}

void SceneDrawer::CoverScreen(const Texture& texture) {
    TargetScreen();
    quads.Cover(device, texture, false);
}

void SceneDrawer::Paint(const QuadBatch& batch, const Matrix4& worldToClip, const RenderTexture& target) {
    const Viewport whole{0, 0, target.width(), target.height()};
    Device::Target(GpuTexture::Of(target).FrameBuffer(false), whole);
    Clear(GL_COLOR_BUFFER_BIT, Color::CLEAR);
    quads.Draw(device, batch, worldToClip);
}

View SceneDrawer::Survey(const Camera& camera) {
    const Light* sun = Light::ShiningOn(camera.cullingMask);
    const Matrix4 worldToClip = camera.WorldToClip();
    View view{.camera = camera,
              .eye = camera.transform().position(),
              .worldToClip = worldToClip,
              .frustum = Frustum::Of(worldToClip),
              .viewport = Snapped(camera.pixelRect()),
              .lighting = Lighting::Of(RenderSettings::Current(), sun)};
    const bool antialiased = camera.alwaysAntialias || device.AffordsLuxuries();
    list.Gather(view, statics, antialiased ? SIMPLIFICATION_PIXELS_ANTIALIASED : SIMPLIFICATION_PIXELS);
    device.EndPass(Graphics::Pass::Survey);
    if (list.hasSurfaces() && view.lighting.shadowStrength > 0.0f &&
        shadowMap.Refresh(device, statics, view.lighting.toSun, sun->cullingMask))
        view.shadowMap = &shadowMap;
    device.EndPass(Graphics::Pass::ShadowMap);
    groundShadows.Prepare(device, view);
    device.EndPass(Graphics::Pass::GroundShadows);
    return view;
}

Viewport SceneDrawer::TargetOf(const Camera& camera, Viewport viewport) {
    Viewport whole;
    if (const RenderTexture* texture = camera.targetTexture.get()) {
        whole = {0, 0, texture->width(), texture->height()};
        Device::Target(GpuTexture::Of(*texture).FrameBuffer(true), whole);
    } else {
        whole = TargetScreen();
    }
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    return whole;
}

void SceneDrawer::DrawThrough(View view, SceneBuffer& buffer) {
    const Camera& camera = view.camera;
    const Viewport onTarget = std::exchange(view.viewport, {0, 0, buffer.format.width, buffer.format.height});
    Device::Target(buffer.FrameBuffer(), view.viewport);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, camera.ClearsColor() ? camera.backgroundColor : Color::CLEAR);
    device.EndPass(Graphics::Pass::Clear);
    DrawItems(view);

    const Texture& picture = buffer.Resolve();
    TargetOf(camera, onTarget);
    quads.Cover(device, picture, !camera.ClearsColor());
    device.EndPass(Graphics::Pass::Cover);
}

void SceneDrawer::DrawItems(const View& view) {
    std::optional<Graphics::Pass> pass;
    for (const DrawList::Item* item : list.items()) {
        if (const Graphics::Pass next = PassOf(*item); next != pass) {
            if (pass) device.EndPass(*pass);
            pass = next;
        }
        if (const auto* surface = std::get_if<Surface>(&item->what)) {
            DrawSurface(device, view, *surface);
        } else if (Painter* const* painter = std::get_if<Painter*>(&item->what)) {
            painted.Clear();
            (*painter)->Paint(painted, view.camera);
            quads.Draw(device, painted, view.worldToClip);
        } else {
            if (ShowsSky(view.camera)) sky.Draw(device, view, RenderSettings::Current().skybox);
            groundShadows.Draw(device, view);
        }
    }
    if (pass) device.EndPass(*pass);
}

SceneBuffer& SceneDrawer::BufferOf(SceneBuffer::Format format) {
    if (const auto inUse = std::ranges::find(buffers, format, &SceneBuffer::format); inUse != buffers.end())
        return *inUse;
    const auto idle = std::ranges::find(idleBuffers, format, &SceneBuffer::format);
    if (idle == idleBuffers.end()) return buffers.emplace_back(format);
    buffers.splice(buffers.end(), idleBuffers, idle);
    return *idle;
}
