/*
 * Finds where a vehicle touches the track's walls or kerbs and what ground lies under it. The
 * tests work on the marker, a spline frame that another component on the object supplies, so
 * contacts are only as current as that frame. `Update` reports wall contacts to the vehicle, while
 * kerb contacts and ground are computed when asked for. The ground comes from placing the
 * cross-section at the marker and probing it on both sides of the position.
 */
#include "track/contact/TrackCollider.h"

#include "engine/assets/Fields.h"
#include "track/RaceTrack.h"
#include "track/contact/ITrackCollidable.h"
#include "track/contact/TrackMaterial.h"
#include "track/pieces/TrackCrossSection.h"

namespace Brumblo::RaceTrack {
namespace {

constexpr float PROBE_OFFSET = 0.5f;  ///< metres

// Its zero `right` is what tells the wall test that there is no frame. `Marker` returns a
// reference to it, so it can't be a local.
constexpr TrackSpline::Transform NO_MARKER;

/// Tests a ball against two lines along the track, given in signed metres from the marker.
std::optional<TrackCollider::Contact> TestBetween(const TrackSpline::Transform& marker, float left, float right,
                                                  Vector3 position, float radius, const TrackModelInfo* walls) {
    // Both normals point into the road, so distance is positive between the lines. With the left
    // line at -8, a ball of radius 1 at -7.5 is 0.5 from it and is pushed 0.5 to the right. The
    // left side is tested first, and a ball that touches both lines reports only that one.
    const Plane leftPlane(marker.right, marker.pos + marker.right * left);
    if (const auto push = TrackCollider::ResolveCollisionAgainstWallPlane(leftPlane, position, radius)) {
        return {{*push, marker.at, walls ? walls->GetLeftWallMaterial() : nullptr}};
    }
    const Plane rightPlane(-marker.right, marker.pos + marker.right * right);
    if (const auto push = TrackCollider::ResolveCollisionAgainstWallPlane(rightPlane, position, radius)) {
        return {{*push, marker.at, walls ? walls->GetRightWallMaterial() : nullptr}};
    }
    return std::nullopt;
}

TrackSurface SurfaceOf(const std::shared_ptr<const TrackMaterial>& material) {
    return material ? material->surface : TrackSurface{};
}

// The noise is read at world x and z, so a bump stays in its place on the road. `bumpLength`
// multiplies the coordinates: a larger value packs the bumps closer together.
float BumpAt(Vector3 point, const TrackSurface& surface) {
    return Math::PerlinNoise(point.x * surface.bumpLength, point.z * surface.bumpLength) * surface.bumpiness;
}

}  // namespace

void TrackCollider::Declare(Fields& fields) {
    fields.Add("vehicleWidth", vehicleWidth);
    fields.Add("wallThickness", wallThickness);
}

void TrackCollider::Start() {
    vehicle = GetComponent<ITrackCollidable>();
}

void TrackCollider::Update() {
    if (!vehicle) return;
    if (const auto contact = CollideAgainstTrackWalls()) {
        vehicle->OnCollideWithWall(contact->correction, contact->trackAt, contact->wallMaterial);
    }
}

// The lookup is kept once it succeeds and tried again on each call until then.
const TrackSpline::Transform& TrackCollider::Marker() const {
    // The kart's model may ask for the ground before this component has started.
    if (!trackObject) trackObject = GetComponent<IDynamicTrackObject>();
    return trackObject ? trackObject->TrackMarker() : NO_MARKER;
}

std::optional<TrackCollider::Contact> TrackCollider::CollideAgainstTrackWalls() const {
    const TrackSpline::Transform& marker = Marker();
    const auto& track = RaceTrack::Instance();
    // A zero `right` would give planes without a normal, so there is nothing to test against.
    if (!track || marker.right == Vector3::ZERO) return std::nullopt;
    return TestBetween(marker, marker.LeftWall() + wallThickness, marker.RightWall() - wallThickness,
                       transform().position(), vehicleWidth / 2.0f, &track->GetDefaultModelInfo());
}

// Only reports the contact; moving the object is left to the caller. A larger margin narrows the
// allowed strip on both sides.
std::optional<TrackCollider::Contact> TrackCollider::KeepWithinTrackRails(float kerbMargin) const {
    return TestAgainstKerbPlanes(Marker(), transform().position(), vehicleWidth / 2.0f, kerbMargin);
}

TrackCollider::Ground TrackCollider::GenerateGroundPlaneForVehicle(Vector3 position) {
    const auto& track = RaceTrack::Instance();
    // Without a track the last plane found is given again, with no materials.
    if (!track) return {.plane = groundPlane};
    Ground ground = GenerateGroundPlane(position, Marker(), track->GetDefaultCrossSection(), worldSpaceVerts);
    groundPlane = ground.plane;
    trackSurface = ground.trackSurface;
    return ground;
}

std::optional<Vector3> TrackCollider::ResolveCollisionAgainstWallPlane(const Plane& plane, Vector3 position,
                                                                       float objectRadius) {
    const float distance = plane.GetDistanceToPoint(position);
    // Just touching counts as a contact with a zero push. Behind the plane the distance is
    // negative: radius 1 at -2 gives a push of 3, which brings the ball right back to the road's
    // side.
    if (objectRadius < distance) return std::nullopt;
    return plane.normal * (objectRadius - distance);
}

std::optional<TrackCollider::Contact> TrackCollider::TestAgainstKerbPlanes(const TrackSpline::Transform& marker,
                                                                           Vector3 position, float objectRadius,
                                                                           float kerbMargin) {
    return TestBetween(marker, marker.LeftKerb() + kerbMargin, marker.RightKerb() - kerbMargin, position, objectRadius,
                       nullptr);
}

// The caller lends `worldSpaceVerts`, whose old content is discarded, so that its memory can be
// used again from call to call.
TrackCollider::Ground TrackCollider::GenerateGroundPlane(Vector3 position, const TrackSpline::Transform& marker,
                                                         const TrackCrossSection& profile,
                                                         std::vector<Vector3>& worldSpaceVerts) {
    worldSpaceVerts.clear();
    for (const auto& vert : profile.verts) worldSpaceVerts.push_back(TrackCrossSection::GetVertWorldPos(vert, marker));
    // Fewer than two vertices make no segment to probe, so the marker's own plane stands in.
    if (worldSpaceVerts.size() < 2) return {.plane = {marker.up, marker.pos}, .point = marker.pos};

    // The plane runs through two points found from half a metre either side, so it tilts gradually
    // as the position crosses a joint in the profile.
    ProfilePoint left = GetNearestPointOnCrossSection(worldSpaceVerts, position - marker.right * PROBE_OFFSET);
    ProfilePoint right = GetNearestPointOnCrossSection(worldSpaceVerts, position + marker.right * PROBE_OFFSET);
    Ground ground{.materialLeft = profile.GetMaterial(left.segmentIndex),
                  .materialRight = profile.GetMaterial(right.segmentIndex)};
    const TrackSurface leftSurface = SurfaceOf(ground.materialLeft), rightSurface = SurfaceOf(ground.materialRight);
    ground.trackSurface = TrackSurface::GetCombinedSurfaceProperties(leftSurface, rightSurface);
    // Bumps are added after the nearest points and materials are chosen, so they tilt and lift the
    // plane without changing which segment is hit. Each side uses its own surface, not the
    // combined one.
    if (ground.trackSurface.bumpiness > 0.0f) {
        left.point += marker.up * BumpAt(left.point, leftSurface);
        right.point += marker.up * BumpAt(right.point, rightSurface);
    }

    // Beyond the end of the profile both probes land on one point, which gives no direction.
    const Vector3 normal = Cross((left.point - right.point).Normalized(), marker.at);
    ground.point = (left.point + right.point) / 2.0f;
    ground.plane = {normal == Vector3::ZERO ? marker.up : normal, ground.point};
    return ground;
}

// Gives the ground at the marker's own position; a caller that wants it off the centre line shifts
// `marker.pos` first, as the starting grid does.
TrackCollider::Ground TrackCollider::GenerateGroundPlane(const TrackSpline::Transform& marker,
                                                         const TrackCrossSection& profile) {
    // Obstacles ask every frame, so the scratch list is kept.
    static std::vector<Vector3> placed;
    return GenerateGroundPlane(marker.pos, marker, profile, placed);
}

// Projects the point onto each segment and keeps the closest result, the earlier segment on a tie.
// The index is that of the segment's first vertex. With fewer than two vertices the default
// `ProfilePoint` comes back.
TrackCollider::ProfilePoint TrackCollider::GetNearestPointOnCrossSection(std::span<const Vector3> vertices,
                                                                         Vector3 point) {
    ProfilePoint nearest;
    float nearestSqrDistance = HUGE_VALF;
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        const Vector3 along = vertices[i + 1] - vertices[i];
        const float sqrLength = along.SqrMagnitude();
        // The clamp holds the candidate on the segment: a point 5 m along a 4 m segment has a
        // share of 1.25 and is taken at its end. Coinciding vertices give 0 instead of dividing by
        // zero.
        const float share = sqrLength > 0.0f ? Math::Clamp01(Dot(point - vertices[i], along) / sqrLength) : 0.0f;
        const Vector3 candidate = vertices[i] + along * share;
        if (const float sqrDistance = (candidate - point).SqrMagnitude(); sqrDistance < nearestSqrDistance) {
            nearestSqrDistance = sqrDistance;
            nearest = {candidate, static_cast<int>(i)};
        }
    }
    return nearest;
}

}  // namespace Brumblo::RaceTrack
