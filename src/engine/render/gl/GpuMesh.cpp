/*
 * Copies a mesh into OpenGL buffers and draws it at a chosen level of detail. Of is the way in: it
 * finds or makes the copy stored with the mesh, compares revisions, and uploads vertices and
 * triangles separately, so moving vertices does not resend the indices. All levels share one
 * vertex buffer and lie one after another in one index buffer, where Draw picks a range.
 */
#include "engine/render/gl/GpuMesh.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/gl/Program.h"
#include "engine/render/resources/ColorBytes.h"
#include "engine/render/resources/Mesh.h"

namespace {

// The layout of the vertex buffer. The constructor describes it by offsetof, so a new member also
// needs an attribute there and a value in UploadVertices.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv, uv2;
    ColorBytes color;
};

/// A driver may crash on an index that points outside its buffer, so such triangles are left out.
void AppendSound(std::vector<GLuint>& indices, const std::vector<int>& triangles, std::size_t vertexCount) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A negative index turns into a huge unsigned one, -1 into 4294967295, so the single
        // comparison below rejects it too.
        const GLuint a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (std::max({a, b, c}) < vertexCount) indices.insert(indices.end(), {a, b, c});
    }
}

}  // namespace

void DescribeAttribute(GLuint attribute, GLint components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    std::shared_ptr<GpuMesh>& copy = mesh.gpu.resource;
    // A copy from a context that has gone holds dead names, so it is replaced and its buffers are
    // filled anew.
    if (!copy || !copy->layout.IsValid()) copy = std::make_shared<GpuMesh>();
    if (copy->revision != mesh.revision_) copy->UploadVertices(mesh);
    if (copy->triangleRevision != mesh.triangleRevision) copy->UploadTriangles(mesh);
    return *copy;
}

GpuMesh::GpuMesh() {
    // The vertex array must be bound first, since it records the index buffer and the attributes.
    // Each attribute also remembers the GL_ARRAY_BUFFER bound when it is described. Later uploads
    // refill the same buffers, so this is done once.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(POSITION_ATTRIBUTE, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(NORMAL_ATTRIBUTE, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    DescribeAttribute(UV_ATTRIBUTE, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(UV2_ATTRIBUTE, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv2));
    DescribeAttribute(COLOR_ATTRIBUTE, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

int GpuMesh::Draw(float tolerance) const {
    // Needs at least one level, which UploadTriangles guarantees by adding the full mesh first.
    // With errors 0, 0.03 and 0.08, a tolerance of 0.05 selects the second.
    const Level* level = &levels.front();
    while (level != &levels.back() && level[1].error <= tolerance) ++level;
    if (level->indexCount == 0) return 0;
    glBindVertexArray(layout);
    // With an index buffer bound, the pointer is a byte offset: first index 300 becomes 1200.
    glDrawElements(GL_TRIANGLES, level->indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(level->firstIndex * sizeof(GLuint)));
    return level->indexCount / 3;
}

void GpuMesh::UploadVertices(const Mesh& mesh) {
    // Static, so its memory is reused by the next upload.
    static std::vector<Vertex> packed;
    packed.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        packed[i] = {mesh.vertices[i], mesh.NormalAt(i), mesh.UvAt(i), mesh.Uv2At(i),
                     ColorBytes::From(mesh.ColorAt(i))};
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The first upload expects a mesh that stays as it is; a later one shows that it changes, so
    // the hint becomes GL_STREAM_DRAW. This reads the old revision, which must therefore be
    // updated last.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(Vertex)), packed.data(),
                 revision == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    revision = mesh.revision_;
}

void GpuMesh::UploadTriangles(const Mesh& mesh) {
    static std::vector<GLuint> indices;
    indices.clear();
    levels.clear();
    const auto addLevel = [&](float error, const std::vector<int>& triangles) {
        const std::size_t first = indices.size();
        AppendSound(indices, triangles, mesh.vertices.size());
        // Counted after unsound triangles were dropped, so the ranges stay contiguous and may be
        // empty.
        levels.push_back({error, first, static_cast<GLsizei>(indices.size() - first)});
    };
    addLevel(0.0f, mesh.triangles);
    for (const Mesh::Simplified& level : mesh.simplified()) addLevel(level.error, level.triangles);

    // The index buffer is bound through its vertex array; without this the data would go to
    // whichever mesh was bound before.
    glBindVertexArray(layout);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 triangleRevision == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    triangleRevision = mesh.triangleRevision;
}
