#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "karts/KartsFwd.h"
#include "karts/control/ItemAwareness.h"
#include "race/RaceFwd.h"
#include "track/IDynamicTrackObject.h"
#include "track/items/TrackItemInfo.h"

/// Follows a kart along the track and turns its movement into a race: laps and times, the way back onto the road when
/// the player strays, the items that it touches, and the powerup that it carries.
class VehicleRaceLogic : public Component, public IDynamicTrackObject {
public:
    [[nodiscard]] float SplineTime() const override { return warmUpTime; }
    [[nodiscard]] const TrackSpline::Transform& TrackMarker() const override { return trackMarker; }
    [[nodiscard]] const TrackSpline::Transform& RacingLineMarker() const override { return racingLineMarker; }
    [[nodiscard]] Transform& GetTransform() const override { return transform(); }
    [[nodiscard]] Vector3 Position() const override { return transform().position(); }

    /// So much spline time further along the centre line.
    [[nodiscard]] TrackSpline::Transform GetAdvancedTrackMarker(float advance) const;
    /// The first point past spline time `t`, in steps of a tenth of a segment, that lies so many metres from it as the
    /// crow flies. Where the circuit is too small for that, the search gives up after one lap.
    [[nodiscard]] TrackSpline::Transform GetAdvancedTrackMarker(float t, float metres) const;
    /// The same on the racing line, from `t` on that line.
    [[nodiscard]] TrackSpline::Transform GetAdvancedRacingLineMarker(float t, float metres) const;
    /// The same from where the kart is on the racing line.
    [[nodiscard]] TrackSpline::Transform GetAdvancedRacingLineMarker(float metres) const;

    /// Whether its racer is racing.
    [[nodiscard]] bool IsControllable() const;
    [[nodiscard]] bool wrongWay() const { return wrongWay_; }
    /// The collected ones among them are empty.
    [[nodiscard]] std::span<const Handle<TrackItem>> NearbyTrackItems() const { return nearbyTrackItems; }

    void OnRaceBegin(float startingBoost);
    void OnRaceCompleted(int numStars);
    /// Counts a lap that the kart's owner has reported over the network, unless it has finished.
    void ReceiveLapCompleted();
    /// Tells the racer how far the kart has come where it stands now, ahead of this frame's step when that is still to
    /// come, so that karts are compared at one moment when another finishes earlier in the frame. Counts nothing.
    void ReportProgressWhereItStands();

    /// Sets the kart down at rest, facing along the track, a few metres either side of the centre line.
    void ReDropVehicle(float splineTime);
    void ReDropVehicle() { ReDropVehicle(warmUpTime); }
    /// Fires the carried powerup, if there is one.
    void UseCurrentItem();
    void RefreshNearbyItemList();

    std::shared_ptr<Racer> racerInfo;
    /// Where the kart is on the centre spline. Preset it when placing the kart, to spare the search a cold start.
    float warmUpTime = -1.0f;
    float maxDistFromTrackForRedrop = 30.0f;  ///< metres from the centre line
    Handle<PowerupBase> carriedPowerup;
    std::optional<ItemAwareness> Awareness;  ///< kept up to date for a bot
    bool IsDemo = false;                     ///< its laps do not count

    Event<float> onReDropped;  ///< with the spline time
    Event<> onLapCompleted;    ///< as seen here, so never for a remote kart

private:
    void Start() override;
    void Update() override;

    void FollowSplines();
    void CalculateRaceDistanceInMetres();
    /// Whether the kart is further from the centre line at `marker` than a player may stray before being put back.
    [[nodiscard]] bool IsAstrayFrom(const TrackSpline::Transform& marker) const;
    void SetWrongWay(bool value);
    void RunClocks();
    void RescueBecause(std::string_view trouble);
    void RecordProgress(float previousTime);
    void OnLapCompleted();
    [[nodiscard]] std::span<const TrackItemInfo::CollisionType> GetCollisionTypes() const;
    void TouchItems();

    Handle<RaceTrack> track;
    Handle<TrackItemManager> trackItemManager;
    TrackSpline::Transform trackMarker;
    TrackSpline::Transform racingLineMarker;
    float lastDeltaSplineStep = 0.0f;
    float racingLineWarmUpTime = -1.0f;
    float racingLineLastDeltaSplineStep = 0.0f;
    float maxLapProgression = 0.0f;  ///< the furthest spline time of this lap
    std::int64_t lastSteppedFrame = -1;
    bool wrongWay_ = false;
    float raceTimeCarry = 0.0f;  ///< seconds that the race clock has yet to show
    float lapTimeCarry = 0.0f;   ///< the same for the lap clock

    std::vector<Handle<TrackItem>> nearbyTrackItems;
    float lastTrackItemRefreshTime = 0.0f;  ///< spline time
    /// An item fires once however long it is touched, and again only after it has been left alone for a while.
    Handle<TrackItem> itemContactForLatch;
    float itemContactLatchingResetTime = 0.0f;
};
