#pragma once

#include <list>

#include "engine/render/gl/MultisampleBuffer.h"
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

    /// Poses and batches the scene as it now stands; before any camera draws it.
    void Prepare();
    void Draw(const Camera& camera);

    /// Makes the whole screen the target.
    Viewport TargetScreen();
    void ClearScreen();
    void CoverScreen(const Texture& texture);

private:
    [[nodiscard]] View Survey(const Camera& camera);
    /// Returns the whole of the camera's target.
    Viewport TargetOf(const Camera& camera, Viewport viewport);
    void DrawAntialiased(View view);
    void DrawItems(const View& view);
    [[nodiscard]] MultisampleBuffer& MultisampleBufferFor(Viewport viewport);

    Graphics::Output output;
    std::optional<RenderTexture> offscreen;
    std::list<MultisampleBuffer> multisampleBuffers;  ///< most recently used first
    StaticBatches statics;
    ShadowMap shadowMap;
    GroundShadowPass groundShadows;
    SkyDome sky;
    QuadPass quads;
    QuadBatch painted;
    DrawList list;
};
