#include "karts/VehicleRaceLogic.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/math/Geometry.h"
#include "engine/math/GlobalRandom.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/RaceManager.h"
#include "race/powerups/PowerupManager.h"
#include "track/RaceTrack.h"
#include "track/items/TrackItem.h"
#include "track/items/TrackItemManager.h"
#include "ui/hud/UIRacingHUD.h"

namespace {

constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

// In spline time.
constexpr float MARKER_STEP = 0.1f;
constexpr float GRID_STRETCH = 10.0f;  // of the racing line, before the start
constexpr float BACKTRACKING_ALLOWED = 0.25f;
constexpr float itemUpdateIncrement = 0.25f;
constexpr float itemSeekForwardTime = 0.8f;
constexpr float itemSeekBackwardTime = 0.1f;

// In metres.
constexpr float LONGEST_STRIDE = 200.0f;
constexpr float REDROP_SCATTER = 4.0f;
constexpr float ITEM_REACH = 0.5f;

constexpr float ITEM_LATCH_TIME = 1.0f;  // seconds

/// Moves a clock on by a frame. Beyond a few minutes a frame is only a few hundred of the float's steps, so what each
/// sum rounds away is carried into the next; otherwise the clock would run a hundredth out by two minutes, and seconds
/// out in an hour. A clock set back to 0, as at a new lap, owes nothing from before.
void Advance(float& clock, float& carry, float dt) {
    if (clock == 0.0f) carry = 0.0f;
    const float step = dt + carry;
    const float advanced = clock + step;
    carry = step - (advanced - clock);
    clock = advanced;
}

/// Whether a move between two spline times led from the end of the lap into its first segment.
bool CrossesLine(float from, float to) {
    return from > 2.0f && to >= 0.0f && to < 1.0f;
}

TrackSpline::Transform Follow(const TrackSpline& spline, Vector3 position, float& t, float& lastStep) {
    spline.GetNearestPointOnSpline(position, t, lastStep, 0.0f, UNBOUNDED);
    return spline.Interpolate(std::exchange(t, spline.WrapT(t)));
}

TrackSpline::Transform MarkerAhead(const TrackSpline& spline, float t, float metres) {
    const Vector3 start = spline.InterpolatePos(t);
    for (int steps = Math::CeilToInt(spline.MaxT() / MARKER_STEP); steps > 0 && metres > 0.0f; --steps) {
        t = spline.WrapT(t + MARKER_STEP);
        if (Distance(start, spline.InterpolatePos(t)) >= metres) break;
    }
    return spline.Interpolate(t);
}

}  // namespace

void VehicleRaceLogic::Start() {
    if (!racerInfo) {
        racerInfo = std::make_shared<Racer>();
        racerInfo->Name = "testPlayer";
        racerInfo->State = Racer::RaceState::Racing;
    }
    racerInfo->ResetLapData();
    if (std::isnan(Position().x)) transform().SetPosition({});

    track = RaceTrack::Instance();
    if (!track) return;
    trackItemManager = track->GetComponent<TrackItemManager>();

    const TrackSpline& line = track->RacingLine;
    racingLineWarmUpTime = line.GetInitialWarmUpTimeAccurate(Position());
    racingLineLastDeltaSplineStep = MARKER_STEP;
    line.GetNearestPointOnSpline(Position(), racingLineWarmUpTime, racingLineLastDeltaSplineStep,
                                 line.MaxT() - GRID_STRETCH, UNBOUNDED);
    // The kart's model looks for the ground before this component's first frame.
    FollowSplines();
    RefreshNearbyItemList();
}

void VehicleRaceLogic::Update() {
    if (!track) return;
    lastSteppedFrame = Time::frameCount();
    const float previousTime = warmUpTime;
    FollowSplines();
    CalculateRaceDistanceInMetres();
    SetWrongWay(Dot(transform().forward().WithY(0.0f), trackMarker.at.WithY(0.0f)) <= 0.0f);
    if (!IsControllable()) return;

    RunClocks();
    if (racerInfo->IsLocalHuman() && IsAstrayFrom(trackMarker)) RescueBecause("off track");
    RecordProgress(previousTime);
    if (warmUpTime > lastTrackItemRefreshTime + itemUpdateIncrement) RefreshNearbyItemList();
    TouchItems();
}

bool VehicleRaceLogic::IsControllable() const {
    return racerInfo && racerInfo->State == Racer::RaceState::Racing;
}

void VehicleRaceLogic::FollowSplines() {
    trackMarker = Follow(track->centreSpline, Position(), warmUpTime, lastDeltaSplineStep);
    racingLineMarker = Follow(track->RacingLine, Position(), racingLineWarmUpTime, racingLineLastDeltaSplineStep);
}

TrackSpline::Transform VehicleRaceLogic::GetAdvancedTrackMarker(float advance) const {
    return track->centreSpline.Interpolate(track->centreSpline.WrapT(warmUpTime + advance));
}

TrackSpline::Transform VehicleRaceLogic::GetAdvancedTrackMarker(float t, float metres) const {
    return MarkerAhead(track->centreSpline, t, metres);
}

TrackSpline::Transform VehicleRaceLogic::GetAdvancedRacingLineMarker(float t, float metres) const {
    return MarkerAhead(track->RacingLine, t, metres);
}

TrackSpline::Transform VehicleRaceLogic::GetAdvancedRacingLineMarker(float metres) const {
    return GetAdvancedRacingLineMarker(racingLineWarmUpTime, metres);
}

void VehicleRaceLogic::CalculateRaceDistanceInMetres() {
    Racer& racer = *racerInfo;
    if (racer.CurrentLap <= 0) {
        racer.TotalRaceDistanceMetres = 0.0f;
        return;
    }
    const TrackSpline& line = track->RacingLine;
    const float distance = line.ApproxMetresForSplineTime * racingLineWarmUpTime +
                           static_cast<float>(racer.CurrentLap - 1) * line.ApproxLengthInMetres();
    // At the start line the racing line and the lap count wrap on different frames, and are a lap apart in between.
    if (std::abs(distance - racer.TotalRaceDistanceMetres) < LONGEST_STRIDE) racer.TotalRaceDistanceMetres = distance;
}

bool VehicleRaceLogic::IsAstrayFrom(const TrackSpline::Transform& marker) const {
    return Distance(Position(), marker.pos) > maxDistFromTrackForRedrop;
}

void VehicleRaceLogic::SetWrongWay(bool value) {
    if (value == std::exchange(wrongWay_, value) || !racerInfo->IsLocalHuman()) return;
    if (const Handle<UIRacingHUD> hud = UIRacingHUD::Instance()) hud->OnWrongWay(value);
}

void VehicleRaceLogic::RunClocks() {
    const float dt = RaceManager::DeltaTime();
    Advance(racerInfo->TotalRaceTime, raceTimeCarry, dt);
    if (racerInfo->CurrentLap > 0) Advance(racerInfo->CurrentLapTime, lapTimeCarry, dt);
    if (itemContactLatchingResetTime > 0.0f) itemContactLatchingResetTime -= dt;
}

void VehicleRaceLogic::RecordProgress(float previousTime) {
    racerInfo->CurrentLapProgression = warmUpTime;
    racerInfo->UpdateEncodedRaceProgress();

    const bool isPlayer = racerInfo->IsLocalHuman();
    if (isPlayer && CrossesLine(warmUpTime, previousTime)) {
        RescueBecause("un lapping");
    } else if (CrossesLine(previousTime, warmUpTime)) {
        maxLapProgression = warmUpTime;
        if (!IsDemo) OnLapCompleted();
    } else if (isPlayer && warmUpTime < maxLapProgression - BACKTRACKING_ALLOWED) {
        RescueBecause("back tracking");
    } else {
        maxLapProgression = std::max(maxLapProgression, warmUpTime);
    }
}

void VehicleRaceLogic::OnLapCompleted() {
    lastTrackItemRefreshTime = -1.0f;
    if (racerInfo->IsRemote()) return;
    racerInfo->OnLapCompleted();
    onLapCompleted.Raise();
}

void VehicleRaceLogic::ReceiveLapCompleted() {
    if (racerInfo->State != Racer::RaceState::Finished) racerInfo->OnLapCompleted();
}

void VehicleRaceLogic::ReportProgressWhereItStands() {
    if (!track || !IsControllable() || racerInfo->IsRemote() || lastSteppedFrame == Time::frameCount()) return;
    float t = warmUpTime, step = lastDeltaSplineStep;
    const TrackSpline::Transform marker = Follow(track->centreSpline, Position(), t, step);
    // The step sets a stray player back before it looks at the line.
    const bool setBack = IsAstrayFrom(marker) || CrossesLine(t, warmUpTime);
    if (racerInfo->IsLocalHuman() && setBack) return;
    // As the step reports a crossing: the very start of the next lap, however far past the line the kart has come.
    const bool crossing = CrossesLine(warmUpTime, t) && !IsDemo;
    racerInfo->SetEncodedRaceProgress(racerInfo->CurrentLap + (crossing ? 1 : 0), crossing ? 0.0f : t);
}

void VehicleRaceLogic::OnRaceBegin(float startingBoost) {
    if (const auto vehicle = GetComponent<VehicleBase>()) vehicle->OnRaceBegin(startingBoost);
}

void VehicleRaceLogic::OnRaceCompleted(int numStars) {
    if (const auto vehicle = GetComponent<VehicleBase>()) vehicle->OnRaceCompleted(numStars);
}

void VehicleRaceLogic::RescueBecause(std::string_view trouble) {
    Log::Info("[VehicleRaceLogic] Vehicle {}! Re dropping...", trouble);
    ReDropVehicle(maxLapProgression);
    // The progress of this frame may already be reported from where the kart strayed to: behind the line it would
    // count as nearly a lap ahead, and the places drawn from it would put the player first until they are next sorted.
    racerInfo->CurrentLapProgression = warmUpTime;
    racerInfo->UpdateEncodedRaceProgress();
}

void VehicleRaceLogic::ReDropVehicle(float splineTime) {
    // The marker moves too, or the walls of the place that the kart has left would still push it this frame.
    trackMarker = track->centreSpline.Interpolate(splineTime);
    if (const auto vehicle = GetComponent<VehicleBase>()) {
        const float offset = GlobalRandom::Range(-REDROP_SCATTER, REDROP_SCATTER);
        vehicle->ReDrop(trackMarker.pos + trackMarker.right * offset, trackMarker.at);
    }
    lastDeltaSplineStep = 0.0f;
    warmUpTime = splineTime;
    onReDropped.Raise(splineTime);
}

std::span<const TrackItemInfo::CollisionType> VehicleRaceLogic::GetCollisionTypes() const {
    using enum TrackItemInfo::CollisionType;
    // The player's kart has a body, and meets obstacles through the physics instead.
    static constexpr TrackItemInfo::CollisionType PLAYER[] = {CollideWithPlayer, CollideWithAll};
    static constexpr TrackItemInfo::CollisionType OTHERS[] = {CollideWithAll, UsePhysicsCollision};
    return racerInfo->IsLocalHuman() ? PLAYER : OTHERS;
}

void VehicleRaceLogic::RefreshNearbyItemList() {
    if (!trackItemManager) return;
    const float minT = std::max(0.0f, warmUpTime - itemSeekBackwardTime);
    const float maxT = std::min(track->centreSpline.MaxT(), warmUpTime + itemSeekForwardTime);
    nearbyTrackItems = trackItemManager->GetAllItemsInRange(minT, maxT, GetCollisionTypes(), true);
    lastTrackItemRefreshTime = warmUpTime;
    if (Awareness) Awareness->OnNearbyItemsUpdated(nearbyTrackItems);
}

void VehicleRaceLogic::TouchItems() {
    const auto touched = std::ranges::find_if(nearbyTrackItems, [this](const Handle<TrackItem>& item) {
        return item &&
               HorizontalDistance(item->transform().position(), Position()) < item->collisionRadius + ITEM_REACH;
    });
    if (touched == nearbyTrackItems.end()) return;

    const Handle<TrackItem> item = *touched;
    const bool latched = itemContactLatchingResetTime > 0.0f && item == itemContactForLatch;
    itemContactForLatch = item;
    itemContactLatchingResetTime = ITEM_LATCH_TIME;
    if (latched) return;

    const Handle<VehicleBase> vehicle = GetComponent<VehicleBase>();
    if (!vehicle) return;
    const bool collected = item->OnCollideWithVehicle(*vehicle);
    if (!item) return;
    if (item->itemInfo->collision == TrackItemInfo::CollisionType::UsePhysicsCollision) {
        vehicle->OnCollideWithPhysicsTrackItem(*item);
    }
    if (collected) trackItemManager->RemoveItem(*item);
}

void VehicleRaceLogic::UseCurrentItem() {
    const Handle<PowerupManager> powerups = PowerupManager::Instance();
    if (!carriedPowerup || !powerups) return;
    if (!powerups->OnVehicleUsedPowerup(*GetComponent<VehicleBase>(), *carriedPowerup)) return;
    const Handle<UIRacingHUD> hud = UIRacingHUD::Instance();
    if (hud && racerInfo == RaceManager::Instance().LocalPlayer) hud->OnLocalPlayerUsePowerUp(*carriedPowerup);
    carriedPowerup = {};
}
