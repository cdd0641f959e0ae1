#pragma once

#include "engine/scene/Component.h"
#include "track/TrackFwd.h"

struct Collision;

/// The moving body of a `PhysicsObstacle`. The road has no collider, so it takes a patch of ground along as it slides;
/// it also keeps its item where karts will find it, bounces back from beyond the kerbs, and goes when it is lost.
class Obstacle : public Component {
public:
    void Declare(Fields& fields) override;

    /// Moves the patch of ground, and the item, to the road below the body.
    void GenerateGroundPlane();

    float loft = 0.0f;  ///< the share of the speed of a blow from the player's kart with which it leaps

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) const;
    void BounceOffVerges() const;

    Handle<TrackItem> parentItem;
    Handle<Transform> ground;
    float lastT = -1.0f;      ///< on the centre spline
    float lastDelta = -1.0f;  ///< the nearest-point search's memory
    Vector3 lastPos;          ///< at the last check
};
