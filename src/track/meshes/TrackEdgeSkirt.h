#pragma once

#include "engine/scene/Component.h"
#include "track/ITrackEditorUpdatable.h"

class Mesh;

namespace Brumblo::RaceTrack {

/// Has the environment make its ground, and closes the gap between that and the edges of the road, which the
/// `TrackMesh` has recorded here.
class TrackEdgeSkirt : public Component, public ITrackEditorUpdatable {
public:
    /// One side of one segment.
    struct TrackEdge {
        struct Vert {
            Vector3 pos;
            Vector3 right;  ///< away from the road
        };

        std::vector<Vert> verts;  ///< one for each row of the road's mesh
    };

    /// The outer edge is the left one.
    enum class Side { Outer, Inner };

    static constexpr const char* edgeModelObjectName = "EdgeModel";

    std::vector<TrackEdge> outerEdges;  ///< by segment
    std::vector<TrackEdge> innerEdges;
    float minY = 0.0f;  ///< half a metre below the lowest edge

    /// The lists grow to hold the segment.
    TrackEdge& GetOuterEdgeData(int segmentIndex, bool clear);
    TrackEdge& GetInnerEdgeData(int segmentIndex, bool clear);
    void UpdateMinY();

    void OnGenerateMesh(const ::Environment* environment) override;

    /// A strip from the edge to the ground a metre further out, or to `minY` when there is no `ground`.
    [[nodiscard]] std::shared_ptr<Mesh> GenerateMeshLofted(const TrackEdge& edge, Vector3 parentPos,
                                                           const ITrackInfieldHeight* ground, Side side) const;

private:
    void BuildSkirts(Transform& model, int segmentIndex, const ITrackInfieldHeight* ground);
};

}  // namespace Brumblo::RaceTrack
