#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "track/TrackSpline.h"

namespace Brumblo::RaceTrack {

/// The profile of one piece of a circuit (a surface, kerb, run-off, wall or line), which is swept along the spline.
/// Side pieces are drawn for the left, and mirrored for the right.
struct TrackCrossSection {
    /// The line along the track that a vertex is measured from.
    enum class Anchor { Centre, LeftWall, RightWall, LeftKerb, RightKerb };

    struct Vert {
        /// Metres right and up; in a mesh, the x of a `Centre` vertex is a fraction of the way to the kerb.
        Vector2 pos;
        float texV = 0.0f;
        float texV1 = 0.0f;  ///< in place of `texV` where the vertex ends a material group
        Anchor anchor = Anchor::Centre;
        std::shared_ptr<const TrackMaterial> material;  ///< of the face from here to the next vertex

        [[nodiscard]] Anchor GetMirroredAnchor() const;
        /// In content, "texV1" defaults to "texV".
        void Declare(Fields& fields);
    };

    /// A run of faces of one material, which becomes one mesh.
    struct TrackMaterialGroup {
        int firstVert = 0;
        int lastVert = 0;  ///< one past its last vertex
        std::shared_ptr<const TrackMaterial> material;
    };

    std::string assetName;
    bool castShadows = false;
    bool receiveShadows = true;
    bool flipTexVOnMirror = true;  ///< every face keeps its material and its V coordinates when mirrored
    std::vector<Vert> verts;       ///< left to right

    [[nodiscard]] const std::shared_ptr<const TrackMaterial>& GetMaterial(int vertIndex) const {
        return verts[vertIndex].material;
    }
    [[nodiscard]] std::vector<TrackMaterialGroup> GetMaterialGroups() const;

    /// Signed metres along the frame's `right`.
    [[nodiscard]] static float AnchorOffset(Anchor anchor, const TrackSpline::Transform& frame);
    /// Takes x as metres for every anchor.
    [[nodiscard]] static Vector3 GetVertWorldPos(const Vert& vert, const TrackSpline::Transform& frame);

    /// In content, a vertex without a "material" keeps that of the one before, and the first that of the piece.
    void Declare(Fields& fields);
};

}  // namespace Brumblo::RaceTrack
