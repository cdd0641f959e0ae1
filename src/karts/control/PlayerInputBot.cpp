#include "karts/control/PlayerInputBot.h"

#include "core/util/Random.h"
#include "engine/math/Geometry.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/control/AutoSteering.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/RaceManager.h"
#include "track/RaceTrack.h"
#include "track/items/TrackItem.h"

namespace {

// Speeds, in m/s.
constexpr float FULL_LOOK_AHEAD_SPEED = 60.0f;
constexpr float NEVER_LIFT_BELOW = 25.0f;
constexpr float NEVER_BRAKE_BELOW = 40.0f;
constexpr float STEERING_FROM_COAST_TO_BRAKE = 0.05f;

// Distances to items, in metres.
constexpr float TOO_LATE_TO_AVOID = 0.5f;
constexpr float AVOIDANCE_RANGE = 11.0f;
constexpr float BERTH = 2.25f;
constexpr float WIDEST_SWERVE = 0.5f;  // the cosine of its angle to the racing line

constexpr float STUCK_RADIUS = 6.0f;  // metres
constexpr float LONGEST_STOP = 4.0f;  // seconds
constexpr float LONGEST_OVERLAP = 1.5f;
constexpr float OVERLAP_FORGIVEN = 0.1f;  // seconds a second

/// A swerve that would leave the racing line too sharply is pulled back towards it.
Vector3 TemperSwerve(Vector3 swerve, Vector3 racingLineDir) {
    const float agreement = Dot(swerve, racingLineDir);
    return agreement < WIDEST_SWERVE ? Math::Lerp(racingLineDir, swerve, agreement).Normalized() : swerve;
}

/// 0 on the road, and 1 well off it. Following only the direction of the racing line, a bot that looks far ahead turns
/// in early and gains ground towards the inside of every corner; without this, one that cares little for the middle
/// would end up scraping along the inner wall.
float FearOfTheEdge(const TrackSpline::Transform& road, Vector3 position) {
    constexpr float FIRST_DOUBT = -1.5f, PANIC = 2.0f;  // metres beyond the edge
    const float across = Dot(position - road.pos, road.right);
    return Math::InverseLerp(FIRST_DOUBT, PANIC, std::max(road.LeftKerb() - across, across - road.RightKerb()));
}

}  // namespace

PlayerInputBot::PlayerInputBot(Handle<Transform> kart, Handle<VehicleRaceLogic> raceLogic, Handle<VehicleBase> body)
    : VehicleInput(std::move(kart), std::move(raceLogic), std::move(body)), refPos(transform->position()) {
    logic->Awareness.emplace();
}

void PlayerInputBot::RandomiseBehaviour(int seed) {
    Brumblo::Random random(seed);
    lookAheadBase = random.Range(2.0f, 4.0f);
    lookAheadVel = random.Range(0.12f, 32.0f);
    steerToCentre = random.Range(0.005f, 0.15f);
    steeringAngleForCoast = random.Range(0.025f, 0.3f);
}

void PlayerInputBot::UpdateInput(float deltaTime) {
    SteeringAngle = AutoSteering::Turn(SteeringAngle, WantedSteering(), deltaTime);
    WorkPedals();
    WatchForTrouble(deltaTime);
}

float PlayerInputBot::WantedSteering() {
    const Transform& kart = *transform;
    const TrackSpline::Transform& marker = logic->TrackMarker();
    const float pace = Math::Clamp01(vehicle->Speed() / FULL_LOOK_AHEAD_SPEED);
    const float lookAhead = lookAheadBase + lookAheadVel * pace * pace;
    const Vector3 racingLineDir = logic->GetAdvancedRacingLineMarker(lookAhead).at;

    float steering = AutoSteering::Along(kart, racingLineDir);
    if (useAvoidance) {
        const Avoidance avoidance = CalculateAvoidanceSteering(marker, racingLineDir);
        if (avoidance.side == Side::Right) steering = std::max(steering, avoidance.steering);
        if (avoidance.side == Side::Left) steering = std::min(steering, avoidance.steering);
    }
    const float centring =
        std::max(steerToCentre * Distance(kart.position(), marker.pos), FearOfTheEdge(marker, kart.position()));
    return Math::Lerp(steering, AutoSteering::Towards(kart, marker), centring);
}

PlayerInputBot::Avoidance PlayerInputBot::CalculateAvoidanceSteering(const TrackSpline::Transform& marker,
                                                                     Vector3 racingLineDir) {
    using enum ItemAwareness::Decision;
    const Transform& kart = *transform;
    const Vector3 position = kart.position();
    // The marker keeps the time that the search found, which runs past the end of the lap in the frame that crosses
    // the line: compared with that, every item just beyond the line would seem to be behind the kart already.
    const float kartTime = RaceTrack::Instance()->centreSpline.WrapT(marker.t);
    Avoidance avoidance;
    float range = AVOIDANCE_RANGE;
    for (auto& [item, decision] : logic->Awareness->Responses) {
        if (!item || decision == Cleared) continue;
        if (kartTime > item->itemInfo->SplineTime()) {
            decision = Cleared;
            continue;
        }
        const Vector3 obstacle = item->transform().position();
        const float distance = Distance(obstacle, position);
        if (distance < TOO_LATE_TO_AVOID || distance >= range) continue;
        decision = Avoid;

        const Vector3 miss = ClosestPointOnSegment(position, position + kart.forward() * distance, obstacle) - obstacle;
        const float clearance = item->collisionRadius + BERTH;
        if (miss.Magnitude() > clearance) continue;

        const bool passRight = Dot(miss, kart.right()) > 0.0f;
        const Vector3 aim = obstacle + kart.right() * (passRight ? clearance : -clearance);
        avoidance = {passRight ? Side::Right : Side::Left,
                     AutoSteering::Along(kart, TemperSwerve((aim - position).Normalized(), racingLineDir))};
        range = std::min(miss.Magnitude(), AVOIDANCE_RANGE);
    }
    return avoidance;
}

void PlayerInputBot::WorkPedals() {
    const float lock = std::abs(SteeringAngle);
    const float speed = vehicle->Speed();
    const bool brake = lock > steeringAngleForCoast + STEERING_FROM_COAST_TO_BRAKE && speed > NEVER_BRAKE_BELOW;
    const bool accelerate = lock < steeringAngleForCoast || speed < NEVER_LIFT_BELOW;
    BrakeButton = brake ? 1.0f : 0.0f;
    AccelButton = accelerate ? 1.0f : 0.0f;
}

void PlayerInputBot::OnContactContinues() {
    overlappedTime += RaceManager::DeltaTime();
}

void PlayerInputBot::WatchForTrouble(float deltaTime) {
    if (Distance(transform->position(), refPos) > STUCK_RADIUS) {
        refPos = transform->position();
        stoppedTime = 0.0f;
    } else if (logic->IsControllable()) {
        stoppedTime += deltaTime;
    }
    if (overlappedTime > 0.0f) overlappedTime -= OVERLAP_FORGIVEN * deltaTime;
    if (overlappedTime > LONGEST_OVERLAP || stoppedTime > LONGEST_STOP) DoReDrop();
}

void PlayerInputBot::DoReDrop() {
    logic->ReDropVehicle();
    stoppedTime = overlappedTime = 0.0f;
    refPos = transform->position();
}
