/*
 * Bends a mesh to follow its bones. A camera's request for geometry first refreshes the palette of
 * bone matrices, and only if one of them differs from the last request are the vertices blended
 * again, into a mesh kept in world space. The bounds need no bending, as they come from the rest
 * mesh and the first bone.
 */
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include "engine/render/Frustum.h"

namespace {

constexpr float REACH_BEYOND_REST = 0.4f;  // of the mesh's diagonal, all round

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Skin> skin,
                                         std::vector<Handle<Transform>> bones)
    : restMesh(std::move(mesh)), skin(std::move(skin)), bones(std::move(bones)) {}

Bounds SkinnedMeshRenderer::bounds() const {
    const Bounds& rest = restMesh->bounds();
    // A mesh whose diagonal is 2 units gets 0.8 added on every side.
    const Vector3 margin = Vector3::ONE * rest.size().Magnitude() * REACH_BEYOND_REST;
    // The first bone is the skeleton's root, which carries the whole body wherever a clip takes it.
    return Transformed({rest.min - margin, rest.max + margin}, BoneMatrix(0));
}

Renderer::Geometry SkinnedMeshRenderer::GeometryFor(const Camera&) {
    if (RefreshPalette()) Bend();
    return {&bent, {}};
}

Matrix4 SkinnedMeshRenderer::BoneMatrix(std::size_t bone) const {
    // With an empty handle, the bone's vertices follow the renderer's own object in their rest
    // position instead.
    return bones[bone] ? bones[bone]->localToWorld() * skin->bindPoses[bone] : transform().localToWorld();
}

bool SkinnedMeshRenderer::RefreshPalette() {
    bool moved = palette.empty();
    palette.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Matrix4 matrix = BoneMatrix(i);
        // Every entry is stored even after one has differed; stopping early would leave `Bend`
        // with stale matrices.
        moved |= std::exchange(palette[i], matrix) != matrix;
    }
    return moved;
}

void SkinnedMeshRenderer::Bend() {
    const Mesh& rest = *restMesh;
    if (bent.vertices.empty()) {
        bent = rest;
        bent.normals.resize(rest.vertices.size());
        // The levels come from the rest shape, once; `ApplyVertices` keeps them, since bending
        // leaves the triangles alone.
        bent.SetSimplified(rest.simplified());
    }
    for (std::size_t i = 0; i < rest.vertices.size(); ++i) {
        const auto& [boneIndices, weights] = skin->influences[i];
        Vector3 position, normal;
        for (std::size_t k = 0; k < weights.size(); ++k) {
            if (weights[k] == 0.0f) continue;
            const Matrix4& bone = palette[boneIndices[k]];
            position += bone.MultiplyPoint(rest.vertices[i]) * weights[k];
            normal += bone.MultiplyVector(rest.NormalAt(i)) * weights[k];
        }
        bent.vertices[i] = position;
        bent.normals[i] = normal;
    }
    bent.ApplyVertices();
}
