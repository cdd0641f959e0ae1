#pragma once

#include <optional>
#include <span>

#include "engine/math/Plane.h"
#include "engine/scene/Component.h"
#include "track/TrackSpline.h"
#include "track/contact/TrackSurface.h"

namespace Brumblo::RaceTrack {

/// A kart's contact with the walls and the ground, worked out from its track marker and the track's profile rather
/// than from meshes. Every frame it reports a wall that the kart touches to the `ITrackCollidable` beside it; the
/// marker comes from the `IDynamicTrackObject` beside it. Nothing here allocates once it has run.
class TrackCollider : public Component {
public:
    struct Contact {
        Vector3 correction;                           ///< the push that leaves it just touching
        Vector3 trackAt;                              ///< the driving direction
        const TrackMaterial* wallMaterial = nullptr;  ///< only for a wall
    };

    struct Ground {
        Plane plane;
        Vector3 point;
        TrackSurface trackSurface;  ///< of both sides together
        std::shared_ptr<const TrackMaterial> materialLeft;
        std::shared_ptr<const TrackMaterial> materialRight;
    };

    struct ProfilePoint {
        Vector3 point;
        int segmentIndex = 0;
    };

    void Declare(Fields& fields) override;

    float vehicleWidth = 1.4f;   ///< metres; the kart counts as a ball this wide
    float wallThickness = 0.0f;  ///< metres inside the wall line at which the kart is stopped
    Plane groundPlane;           ///< from the last ground query
    TrackSurface trackSurface;   ///< likewise

    /// The left wall is tried first.
    [[nodiscard]] std::optional<Contact> CollideAgainstTrackWalls() const;
    /// `TestAgainstKerbPlanes` for this kart.
    [[nodiscard]] std::optional<Contact> KeepWithinTrackRails(float kerbMargin) const;
    /// The ground under this kart, which is also left in `groundPlane` and `trackSurface`.
    Ground GenerateGroundPlaneForVehicle(Vector3 position);

    /// The push that brings a ball back to the plane's front; nothing if it is clear of it.
    [[nodiscard]] static std::optional<Vector3> ResolveCollisionAgainstWallPlane(const Plane& plane, Vector3 position,
                                                                                 float objectRadius);
    /// A positive `kerbMargin` moves both planes inwards from the kerb lines. The left one is tried first.
    [[nodiscard]] static std::optional<Contact> TestAgainstKerbPlanes(const TrackSpline::Transform& marker,
                                                                      Vector3 position, float objectRadius,
                                                                      float kerbMargin);
    /// From two probes half a metre either side of `position`. `worldSpaceVerts` receives the placed profile.
    [[nodiscard]] static Ground GenerateGroundPlane(Vector3 position, const TrackSpline::Transform& marker,
                                                    const TrackCrossSection& profile,
                                                    std::vector<Vector3>& worldSpaceVerts);
    /// At the marker itself.
    [[nodiscard]] static Ground GenerateGroundPlane(const TrackSpline::Transform& marker,
                                                    const TrackCrossSection& profile);
    [[nodiscard]] static ProfilePoint GetNearestPointOnCrossSection(std::span<const Vector3> vertices, Vector3 point);

private:
    void Start() override;
    void Update() override;

    /// All zero for a kart that is not on a track.
    [[nodiscard]] const TrackSpline::Transform& Marker() const;

    Handle<ITrackCollidable> vehicle;
    mutable Handle<IDynamicTrackObject> trackObject;
    std::vector<Vector3> worldSpaceVerts;
};

}  // namespace Brumblo::RaceTrack
