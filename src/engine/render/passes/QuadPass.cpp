/*
 * Draws quads by copying a batch's vertices to the GPU and issuing one indexed draw call for each
 * run. Both entry points call Upload and then DrawRun, which relies on the vertex array that
 * Upload leaves bound. The index pattern is the same for any batch, so the index buffer is kept
 * from one upload to the next and only ever grows.
 */
#include "engine/render/passes/QuadPass.h"

#include <bit>
#include <cstddef>

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"

namespace {

constexpr std::size_t INDICES_A_QUAD = 6;

bool IsOpaque(const QuadBatch::Run& run) {
    // A run without a texture is opaque unless marked translucent; text is blended whatever its
    // texture holds.
    return !run.text && !run.translucent && (!run.texture || GpuTexture::Of(*run.texture).isOpaque());
}

}  // namespace

QuadPass::QuadPass() {
    using Vertex = QuadBatch::Vertex;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this binding, so Upload reaches the index buffer by binding
    // `layout` alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(POSITION_ATTRIBUTE, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(COLOR_ATTRIBUTE, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    DescribeAttribute(UV_ATTRIBUTE, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(UV2_ATTRIBUTE, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, contour));
}

void QuadPass::Draw(Device& device, const QuadBatch& batch, const Matrix4& worldToClip) {
    if (batch.runs().empty()) return;
    for (const QuadBatch::Run& run : batch.runs()) {
        if (run.texture) GpuTexture::Expect(*run.texture);
    }
    Upload(batch);
    for (const QuadBatch::Run& run : batch.runs()) DrawRun(device, run, worldToClip, !IsOpaque(run));
}

void QuadPass::Cover(Device& device, const Texture& texture, bool blend) {
    // Maps 0..1 to clip space's -1..1, so corner(0, 1) lands at (-1, 1) and no camera matrix is
    // needed.
    const auto corner = [](float u, float v) { return QuadBatch::Corner{{2 * u - 1, 2 * v - 1, 0}, {u, v}, {}}; };
    cover.Clear();
    cover.Add(&texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    Upload(cover);
    DrawRun(device, cover.runs().front(), {}, blend);
}

void QuadPass::Upload(const QuadBatch& batch) {
    const auto& vertices = batch.vertices();
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(vertices[0])), vertices.data(),
                 GL_STREAM_DRAW);
    if (vertices.size() / 4 <= indexedQuads) return;

    // Rounding up spares later uploads: 5 quads make room for 8, and batches of up to 8 then
    // return above.
    indexedQuads = std::bit_ceil(vertices.size() / 4);
    std::vector<GLuint> indices;
    // Each quad's two triangles share the diagonal from its first corner to its third: the second
    // quad gives 4, 5, 6 and 4, 6, 7.
    for (GLuint first = 0; first < indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

void QuadPass::DrawRun(Device& device, const QuadBatch::Run& run, const Matrix4& worldToClip, bool blend) {
    const ShaderSource& shader = run.text ? ShaderSources::DISTANCE_FIELD : ShaderSources::QUAD;
    device.Use(shader, ShaderFeatures().With(ShaderFeature::TEXTURE, run.texture != nullptr))
        .Set(Uniform::viewProjection, worldToClip);
    if (run.texture)
        device.Bind(BASE_UNIT, *run.texture, run.tiled ? Device::Sampling::FlatTiled : Device::Sampling::Flat);
    Device::Apply({.blending = blend ? Device::Blending::Premultiplied : Device::Blending::Off});
    // With an index buffer bound, the last argument is an offset in bytes: a run that starts at
    // quad 3 begins at 3 * 6 * 4 = 72.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * INDICES_A_QUAD), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.firstQuad * INDICES_A_QUAD * sizeof(GLuint)));
    device.CountDraw(run.quadCount * 2);
}
