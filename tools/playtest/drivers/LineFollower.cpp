#include "playtest/drivers/LineFollower.h"

#include "engine/physics/RigidBody.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/dynamics/VehicleDynamicsPlayer.h"
#include "race/Racer.h"
#include "track/RaceTrack.h"

namespace {

constexpr float NEAREST_AIM = 4.0f;        // metres
constexpr float TIGHTEST_TURN = 10.0f;     // its radius, in metres
constexpr float GRIP_IN_REACH = 0.7f;      // the share of the tyres' grip that full lock calls on
constexpr float BRAKING = 16.0f;           // m/s²
constexpr float TRUST_IN_THE_NOSE = 0.3f;  // against the direction of travel, which lags in a slide

/// m/s², at full lock.
float CorneringOf(const VehicleDynamicsPlayer& kart) {
    const float grip = 2.0f * (kart.frontMaxLateralGripForce + kart.rearMaxLateralGripForce);
    return GRIP_IN_REACH * grip / kart.GetComponent<RigidBody>()->mass;
}

/// 1/m, positive to the right: of the arc that leads the kart through `aim`.
float CurvatureTo(const VehicleDynamicsPlayer& kart, Vector3 aim) {
    const Transform& pose = kart.transform();
    const Vector3 heading = Math::Lerp(kart.Velocity().Normalized(), pose.forward(), TRUST_IN_THE_NOSE).Normalized();
    const Vector3 toAim = aim - pose.position();
    const float across = Dot(Cross(pose.up(), heading), toAim);
    if (Dot(heading, toAim) <= 0.0f) return Math::Sign(across) / TIGHTEST_TURN;
    return 2.0f * across / toAim.SqrMagnitude();
}

/// The tyres bite hardest at first: half of the tightest turn takes only a third of the lock.
float SteeringFor(float shareOfTightestTurn) {
    const float share = Math::Clamp(shareOfTightestTurn, -1.0f, 1.0f);
    return share * Math::Lerp(0.5f, 1.0f, share * share);
}

}  // namespace

LineFollower::Wish LineFollower::Look(const VehicleDynamicsPlayer& kart) {
    const Handle<VehicleRaceLogic>& logic = kart.RaceLogic();
    if (const int lap = logic->racerInfo->CurrentLap; !line || lap != plannedForLap) {
        line.emplace(*RaceTrack::Instance(), style.roadShare);
        plannedForLap = lap;
    }

    const int index = line->IndexAt(logic->SplineTime());
    const float speed = kart.Speed();
    const float cornering = CorneringOf(kart);
    const Vector3 aim = line->PointAhead(index, logic->Position(), NEAREST_AIM + speed * style.lookAhead);
    const float tightestTurn = std::max(speed * speed / cornering, TIGHTEST_TURN);
    return {SteeringFor(CurvatureTo(kart, aim) * tightestTurn), line->SpeedLimit(index, cornering, BRAKING)};
}
