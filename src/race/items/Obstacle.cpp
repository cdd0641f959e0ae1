#include "race/items/Obstacle.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "karts/dynamics/VehicleBase.h"
#include "track/RaceTrack.h"
#include "track/contact/TrackCollider.h"
#include "track/items/TrackItem.h"
#include "track/items/TrackItemManager.h"

namespace {

// Metres.
constexpr Vector3 GROUND_SIZE{6.0f, 0.1f, 6.0f};
/// How far the body moves between two looks at where it is.
constexpr float CHECK_DISTANCE = 0.5f;
/// How far it may stray from its patch of ground before the patch is laid again below it.
constexpr float maxDisplacementForRegenPlane = 2.0f;
/// How far from its patch it counts as lost.
constexpr float LOST_DISTANCE = 30.0f;
constexpr float BODY_RADIUS = 0.5f;
constexpr float VERGE_WIDTH = 3.0f;

/// The share of its speed across the verge that is taken away: all of it, and half as much again.
constexpr float REBOUND = 1.5f;

TrackItemManager& Items() {
    return *RaceTrack::Instance()->GetComponent<TrackItemManager>();
}

}  // namespace

void Obstacle::Declare(Fields& fields) {
    fields.Add("loft", loft);
}

void Obstacle::Start() {
    GetComponent<RigidBody>()->onCollisionEnter.Subscribe(
        this, [this](const Collision& collision) { OnCollisionEnter(collision); });
    parentItem = transform().parent()->gameObject().GetComponent<TrackItem>();
    lastT = parentItem->itemInfo->SplineTime();

    const Handle<GameObject> patch = GameObject::Create("ObstacleCollider", transform().parent());
    patch->layer = Layers::Named("TrackObstacleBase");
    ground = &patch->transform();
    ground->SetLocalPosition({0.0f, -GROUND_SIZE.y / 2.0f, 0.0f});
    ground->SetLocalScale(GROUND_SIZE);
    patch->AddComponent<BoxCollider>();
}

void Obstacle::OnCollisionEnter(const Collision& collision) const {
    // A kart's collider has a flat nose, which by itself would only plough things along the road.
    if (!collision.other->GetComponent<VehicleBase>()) return;
    GetComponent<RigidBody>()->AddForce(Vector3::UP * collision.relativeVelocity.Magnitude() * loft,
                                        ForceMode::VelocityChange);
}

void Obstacle::Update() {
    const Vector3 position = transform().position();
    if (Distance(position, lastPos) < CHECK_DISTANCE) return;
    lastPos = position;

    const float fromGround = Distance(position, ground->position());
    if (fromGround > LOST_DISTANCE) {
        // The item goes too, or bots would keep running into it.
        Items().RemoveItem(*parentItem);
        return;
    }
    if (fromGround > maxDisplacementForRegenPlane) GenerateGroundPlane();
    BounceOffVerges();
}

void Obstacle::GenerateGroundPlane() {
    const RaceTrack& track = *RaceTrack::Instance();
    const Vector3 position = transform().position();
    const int previousSegment = Math::FloorToInt(lastT);

    track.centreSpline.GetNearestPointOnSpline(position, lastT, lastDelta, lastT - 1.0f, lastT + 1.0f);
    lastT = track.centreSpline.WrapT(lastT);
    const TrackSpline::Transform marker = track.centreSpline.Interpolate(lastT);
    const Plane road = TrackCollider::GenerateGroundPlane(marker, track.GetDefaultCrossSection()).plane;
    const Vector3 below = position - road.normal * road.GetDistanceToPoint(position);

    parentItem->transform().SetPosition(below);
    parentItem->SnapTrackSpacePosition(marker.GetSplineSpacePosition(below));
    ground->SetPosition(below);
    ground->SetRotation(Quaternion::FromToRotation(Vector3::UP, marker.up));
    transform().SetPosition(position);

    if (const int segment = Math::FloorToInt(lastT); segment != previousSegment)
        Items().MoveRoundItem(*parentItem, previousSegment, segment);
}

void Obstacle::BounceOffVerges() const {
    const TrackSpline::Transform marker = RaceTrack::Instance()->centreSpline.Interpolate(lastT);
    const auto contact =
        TrackCollider::TestAgainstKerbPlanes(marker, transform().position(), BODY_RADIUS, -VERGE_WIDTH);
    if (!contact) return;
    RigidBody& body = *GetComponent<RigidBody>();
    const Vector3 inwards = contact->correction.Normalized();
    body.AddForce(-inwards * Dot(inwards, body.velocity) * REBOUND, ForceMode::VelocityChange);
}
