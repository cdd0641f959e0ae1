#pragma once

#include <array>

#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Mesh.h"

/// How the vertices of a mesh follow a skeleton.
struct Skin {
    struct Influence {
        std::array<std::uint16_t, 4> bones{};
        std::array<float, 4> weights{};  ///< they add up to 1
    };

    std::vector<Influence> influences;  ///< one a vertex
    std::vector<Matrix4> bindPoses;     ///< from the mesh's space to each bone's
};

/// Draws a mesh bent by bones. The bending is only worked out in frames in which a camera sees it.
class SkinnedMeshRenderer : public Renderer {
public:
    /// `bones` matches the skin's `bindPoses`; there is at least one.
    SkinnedMeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Skin> skin,
                        std::vector<Handle<Transform>> bones);

    /// Generous: it holds every likely pose.
    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] Geometry GeometryFor(const Camera& camera) override;

private:
    [[nodiscard]] Matrix4 BoneMatrix(std::size_t bone) const;
    /// False when no bone has moved since the last time.
    bool RefreshPalette();
    void Bend();

    std::shared_ptr<const Mesh> restMesh;
    std::shared_ptr<const Skin> skin;
    std::vector<Handle<Transform>> bones;
    std::vector<Matrix4> palette;  ///< from the mesh at rest to the world, by bone
    Mesh bent;                     ///< in world space
};
