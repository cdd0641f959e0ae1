/*
 * Loads the oval track into a test engine and offers a dummy vehicle for the track code to query
 * and push. DummyAt creates the vehicle and MoveTo places it, after which its marker answers the
 * spline queries and wall contacts gather in hits. googletest builds the fixture anew for each
 * test, so a test may alter the track or its spline without affecting the next.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/loading/Template.h"
#include "support/Near.h"
#include "support/TestEngine.h"
#include "track/RaceTrack.h"
#include "track/contact/ITrackCollidable.h"

/// Stands in for a kart: its marker follows wherever it is put, and it remembers the walls that it was told of.
class Dummy : public Component, public IDynamicTrackObject, public ITrackCollidable {
public:
    struct WallHit {
        Vector3 correction;
        const TrackMaterial* material;
    };

    void MoveTo(Vector3 position) {
        transform().SetPosition(position);
        const TrackSpline& centre = RaceTrack::Instance()->centreSpline;
        // The marker is found afresh only here, so moving the transform by other means leaves the
        // old one in place.
        marker = centre.Interpolate(centre.GetInitialWarmUpTimeAccurate(position));
    }

    [[nodiscard]] float SplineTime() const override { return marker.t; }
    [[nodiscard]] const TrackSpline::Transform& TrackMarker() const override { return marker; }
    [[nodiscard]] const TrackSpline::Transform& RacingLineMarker() const override { return marker; }
    [[nodiscard]] Transform& GetTransform() const override { return transform(); }
    [[nodiscard]] Vector3 Position() const override { return transform().position(); }
    void OnCollideWithWall(Vector3 correction, Vector3, const TrackMaterial* material) override {
        hits.push_back({correction, material});
    }
    void OnCollideWithPhysicsTrackItem(TrackItem&) override {}

    TrackSpline::Transform marker;
    std::vector<WallHit> hits;
};

/// A test on tests/content/Track/Oval.json, of which nothing has been generated yet.
class OnOval : public testing::Test {
protected:
    static Handle<Dummy> DummyAt(Vector3 position) {
        const auto dummy = GameObject::Create("Dummy")->AddComponent<Dummy>();
        dummy->MoveTo(position);
        return dummy;
    }

    // The order of these three matters, as members are initialised as declared: the engine exists
    // before the track is loaded, and centre refers into the track.
    TestEngine engine;
    RaceTrack& track = *Instantiate("Track/Oval")->GetComponent<RaceTrack>();
    TrackSpline& centre = track.centreSpline;
};
