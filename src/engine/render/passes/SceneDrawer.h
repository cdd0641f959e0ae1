#pragma once

#include <list>
#include <span>

#include "engine/render/gl/SceneBuffer.h"
#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/GroundShadowPass.h"
#include "engine/render/passes/QuadPass.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/SkyDome.h"
#include "engine/render/passes/StaticBatches.h"

/// Takes cameras through their passes, and keeps what the passes carry from frame to frame.
class SceneDrawer {
public:
    explicit SceneDrawer(Graphics::Output output) : output(output) {}

    Device device;

    /// Frees the buffers that the last frame did not use, and those that none of these cameras can use in this one.
    void BeginFrame(std::span<const Camera* const> cameras);
    /// For a frame that is not drawn: frees the buffers that none of these cameras can use.
    void SkipFrame(std::span<const Camera* const> cameras);
    /// Poses, batches and uploads the scene as it now stands, and frees what it has no more use for; before any camera
    /// draws it.
    void Prepare();
    void Draw(const Camera& camera);
    /// Frees what the last scene had on the device, before the next one is built.
    void ForgetScene();

    /// Makes the whole screen the target.
    Viewport TargetScreen();
    void ClearScreen();
    void CoverScreen(const Texture& texture);
    void Paint(const QuadBatch& batch, const Matrix4& worldToClip, const RenderTexture& target);

private:
    /// Frees the buffers that none of these cameras can use; true if there were any. The software renderer would keep
    /// what they held until its queue moved on, so the caller recycles it.
    bool KeepOnlyBuffersFor(std::span<const Camera* const> cameras);
    /// The shadow map and the scene buffers, which the cameras of the next scene make again as they need them.
    void ReleaseTargets();
    /// Uploads the textures of a new scene or stage, in the room that has just been freed for them.
    void MoveIn();
    /// Mesa's software renderer lets go of what a lot of triangles used only when its place in the queue is next taken.
    /// `thenWait` empties the queue before anything else is drawn.
    void RecycleQueue(bool thenWait = true);
    [[nodiscard]] View Survey(const Camera& camera);
    /// Makes the camera's target current and draws into `viewport` of it. Returns the whole of the target.
    Viewport TargetOf(const Camera& camera, Viewport viewport);
    /// Nothing for a camera that draws straight onto its target.
    [[nodiscard]] std::optional<SceneBuffer::Format> BufferFormatFor(const View& view) const;
    /// The same for a camera that draws surfaces and clears the depth, in that viewport.
    [[nodiscard]] std::optional<SceneBuffer::Format> BufferFormatOf(const Camera& camera, Viewport viewport) const;
    void DrawDirectly(const View& view);
    void DrawThrough(View view, SceneBuffer& buffer);
    void DrawItems(const View& view);
    [[nodiscard]] SceneBuffer& BufferOf(SceneBuffer::Format format);

    Graphics::Output output;
    std::optional<RenderTexture> offscreen;
    std::list<SceneBuffer> buffers;      ///< used in this frame
    std::list<SceneBuffer> idleBuffers;  ///< used in the last one
    StaticBatches statics;
    ShadowMap shadowMap;
    GroundShadowPass groundShadows;
    SkyDome sky;
    QuadPass quads;
    QuadBatch painted;
    DrawList list;
};
