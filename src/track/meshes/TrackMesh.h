#pragma once

#include "track/meshes/TrackEdgeSkirt.h"
#include "track/pieces/TrackExtrusion.h"

namespace Brumblo::RaceTrack {

/// Builds the road: every piece is swept along the centre spline, into one mesh for each segment and material.
class TrackMesh : public Component, public ITrackEditorUpdatable {
public:
    /// One material group of one piece, over one stretch of the spline.
    struct Loft {
        float startT = 0.0f;
        float endT = 0.0f;
        float step = 0.1f;
        int firstVert = 0;  ///< among the extrusion's placed vertices
        int lastVert = 0;   ///< one past the last
        Vector3 parentPos;  ///< the mesh's origin
        float texUScale = 1.0f;
        TrackEdgeSkirt::TrackEdge* outerEdge = nullptr;  ///< receives the first vertex of each row
        TrackEdgeSkirt::TrackEdge* innerEdge = nullptr;  ///< or else this receives the last
        const TrackSpline* racingLine = nullptr;         ///< for second texture coordinates that follow it
    };

    static constexpr const char* trackModelObjectName = "TrackModel";

    void Declare(Fields& fields) override;

    float polyStep = 0.1f;  ///< the t between rows

    void OnGenerateMesh(const ::Environment* environment) override;

    /// `runningU` carries the texture on from one segment to the next. Null for a stretch of no length.
    [[nodiscard]] static std::shared_ptr<Mesh> GenerateMeshLofted(const TrackSpline& spline,
                                                                  const TrackExtrusion& extrusion, const Loft& loft,
                                                                  float& runningU);
    /// Needs the mesh's normals and texture coordinates.
    static void CalculateMeshTangents(Mesh& mesh);

private:
    /// One material group of one piece, all the way round the lap.
    struct Strip {
        std::string name;
        TrackExtrusion extrusion;
        TrackCrossSection::TrackMaterialGroup group;  ///< among the extrusion's placed vertices
        bool isOuterEdge = false;
        bool isInnerEdge = false;
        float runningU = 0.0f;
    };

    [[nodiscard]] static std::vector<Strip> StripsOf(const std::vector<TrackExtrusion>& extrusions);
    void BuildSegment(const RaceTrack& track, Transform& model, int index, std::vector<Strip>& strips) const;
};

}  // namespace Brumblo::RaceTrack
