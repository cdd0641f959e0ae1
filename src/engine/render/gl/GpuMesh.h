#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/GlObject.h"

class Mesh;

/// A mesh in the graphics device's buffers, with all its levels of detail.
class GpuMesh {
public:
    /// Uploads whatever has changed.
    [[nodiscard]] static const GpuMesh& Of(const Mesh& mesh);

    GpuMesh();

    /// Draws the coarsest level that strays by no more than `tolerance`, in the mesh's units. Returns its triangles.
    int Draw(float tolerance) const;

private:
    struct Level {
        float error;
        std::size_t firstIndex;
        GLsizei indexCount;
    };

    void UploadVertices(const Mesh& mesh);
    void UploadTriangles(const Mesh& mesh);

    GlObject layout{glGenVertexArrays, glDeleteVertexArrays};
    GlObject vertexBuffer{glGenBuffers, glDeleteBuffers};
    GlObject indexBuffer{glGenBuffers, glDeleteBuffers};
    std::vector<Level> levels;  ///< finest first
    std::uint32_t revision = 0;
    std::uint32_t triangleRevision = 0;
};

/// Points an attribute of the bound vertex array at a member of the bound buffer's vertices.
void DescribeAttribute(GLuint attribute, GLint components, GLenum type, std::size_t stride, std::size_t offset);
