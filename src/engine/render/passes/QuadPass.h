#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/render/gl/Device.h"

/// Draws what a `QuadBatch` has gathered.
class QuadPass {
public:
    QuadPass();

    void Draw(Device& device, const QuadBatch& batch, const Matrix4& worldToClip);
    /// Stretches a texture over the whole viewport, in place of what is there unless it is to `blend`.
    void Cover(Device& device, const Texture& texture, bool blend);

private:
    void Upload(const QuadBatch& batch);
    static void DrawRun(Device& device, const QuadBatch::Run& run, const Matrix4& worldToClip, bool blend);

    GlObject layout{glGenVertexArrays, glDeleteVertexArrays};
    GlObject vertexBuffer{glGenBuffers, glDeleteBuffers};
    GlObject indexBuffer{glGenBuffers, glDeleteBuffers};
    std::size_t indexedQuads = 0;
    QuadBatch cover;
};
