/*
 * Keeps the copies of an online kart in step with its owner's. The owner's side sends packed
 * controls, position, velocity, heading and progress; a copy checks the whole report, applies the
 * controls at once and stores the gaps in position and velocity. `FixedUpdate` then works those
 * gaps off in small steps, sized by how long reports have been taking to arrive. When they stay
 * away too long, correction stops and the racer is flagged to drive on its own. Laps and re-drops
 * travel as separate calls.
 */
#include "karts/control/VehicleNetworkSync.h"

#include "engine/base/Log.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/dynamics/VehicleDynamicsBot.h"
#include "platform/multiplayer/MultiplayerClient.h"
#include "race/RaceManager.h"
#include "track/RaceTrack.h"

namespace {

using Packed = VehicleController::Packed;

// Each physics step a correction moves one part in so many towards what the last report asks for.
constexpr float positionSmooth = 4.0f;
constexpr float velocitySmooth = 4.0f;
constexpr float maxPosDelta = 1.0f;          ///< metres a physics step
constexpr float maxVelDelta = 1.0f;          ///< m/s
constexpr float maxFramesBeforeBot = 50.0f;  ///< physics steps without a report, before the copy drives on its own
constexpr float TURN_PER_STEP = 0.25f;       ///< of the way to the reported heading
constexpr float PEDAL_DOWN = 0.5f;
constexpr float FULL_TURN = 360.0f;

// Seconds.
constexpr float SNAP_AGE = 0.8f;
constexpr float LONGEST_EXTRAPOLATION = 0.25f;

// No honest report comes near these.
constexpr float FURTHEST_POSITION = 10'000.0f;  ///< metres from the origin
constexpr float FASTEST_VELOCITY = 300.0f;      ///< m/s

Vector2 FromAbove(Vector3 vector) {
    return {vector.x, vector.z};
}

// The height is 0, so adding the result to a position leaves its height alone.
Vector3 Level(Vector2 vector) {
    return {vector.x, 0.0f, vector.y};
}

/// Moves `smoothed` towards `wanted` by one part in `divisor`, and keeps it no longer than `limit`.
void Smooth(Vector2& smoothed, Vector2 wanted, float divisor, float limit) {
    // With a divisor of 4 and a steady wanted value of 1, a start from 0 gives 0.25 and then
    // 0.4375.
    smoothed = (smoothed * (divisor - 1.0f) + wanted) / divisor;
    // Scales both parts alike, which shortens the vector without turning it.
    if (const float length = smoothed.Magnitude(); length > limit) smoothed = smoothed * (limit / length);
}

bool AreControls(int word) {
    const int steering = word & Packed::STEERING_MASK;
    // Packing a value in -1..1 gives codes from 1 to 127, so 0 and anything from 128 up are
    // refused.
    return std::in_range<std::int16_t>(word) && steering > 0 && steering < 2 * Packed::STEERING_STEPS;
}

/// A spline time is wrapped a little beyond `MaxT`.
float LapLength() {
    return std::ceil(RaceTrack::Instance()->centreSpline.MaxT());
}

bool IsProgress(int lap, float progression) {
    return lap >= -1 && !RaceManager::Instance().HasCrossedFinishLine(lap - 1) && std::abs(progression) <= LapLength();
}

}  // namespace

// The view's number follows from `networkID` alone, so devices given the same ID arrive at the
// same view.
VehicleNetworkSync::VehicleNetworkSync(VehicleController::Mode mode, int networkID, std::shared_ptr<VehicleInput> input)
    : Mode(mode), input(std::move(input)), view(FIRST_VIEW_ID + networkID, networkID) {}

void VehicleNetworkSync::Start() {
    logic = GetComponent<VehicleRaceLogic>();
    vehicleSimple = GetComponent<VehicleDynamicsBot>();
    Mode == VehicleController::Mode::Master ? ReportToOthers() : ListenToOwner();
}

void VehicleNetworkSync::ReportToOthers() {
    constexpr auto OTHERS = Wire::Receivers::Others;
    view.writeState = [this] { return OnSerializeViewSender(); };
    logic->onReDropped.Subscribe(this, [this](float splineTime) { view.Call("ReDropVehicle", OTHERS, {splineTime}); });
    logic->onLapCompleted.Subscribe(this, [this] { view.Call("ReceiveLapCompleted", OTHERS); });
}

void VehicleNetworkSync::ListenToOwner() {
    view.readState = std::bind_front(&VehicleNetworkSync::OnSerializeViewReceiver, this);
    view.On<float>("ReDropVehicle", NetworkView::From::Owner, [this](int, float splineTime) {
        if (splineTime < 0.0f || splineTime > LapLength()) return;
        logic->ReDropVehicle(splineTime);
        // They were measured where the kart no longer is.
        posErrorRemaining = velErrorRemaining = posSmoothed = velSmoothed = {};
        // Otherwise the following steps would keep turning the kart towards its heading from
        // before the drop.
        lastReceivedRotation.reset();
    });
    view.On<>("ReceiveLapCompleted", NetworkView::From::Owner, [this](int) { logic->ReceiveLapCompleted(); });
}

Racer& VehicleNetworkSync::racer() const {
    return *logic->racerInfo;
}

void VehicleNetworkSync::RecordProgress(double time, int lap, float progression) const {
    // The owner's side and the copies both call this, but only the master client registers the
    // progress.
    if (MultiplayerClient::Instance().IsMasterClient()) racer().RegisterRaceProgress(time, lap, progression);
}

Wire::Values VehicleNetworkSync::OnSerializeViewSender() const {
    if (racer().State == Racer::RaceState::StartingGrid) return {};
    RecordProgress(MultiplayerClient::Instance().time(), racer().CurrentLap, racer().CurrentLapProgression);

    // The pedals travel as flags: the accelerator has to be more than half down, while the brake
    // counts from the lightest touch.
    const int controls = VehicleController::GetPackedControls(input->SteeringAngle, input->SteerLeftButton,
                                                              input->SteerRightButton, input->AccelButton > PEDAL_DOWN,
                                                              input->BrakeButton > 0.0f, input->Neutral);
    const Vector3 forward = transform().forward();
    // `atan2` gives -180 to 180 degrees; the added turn and the remainder bring that to 0..360, so
    // -90 becomes 270 and 90 stays 90.
    const float yaw = std::fmod(std::atan2(forward.x, forward.z) * Math::RAD_TO_DEG + FULL_TURN, FULL_TURN);
    const Vector2 position = FromAbove(transform().position());
    const Vector2 velocity = FromAbove(GetComponent<VehicleBase>()->Velocity());
    return {controls, position, velocity, yaw, racer().CurrentLap, racer().CurrentLapProgression};
}

void VehicleNetworkSync::OnSerializeViewReceiver(const Wire::Values& report, double sentTime) {
    const auto values = Wire::Read<int, Vector2, Vector2, float, int, float>(report);
    if (!values) return;
    const auto [controls, position, velocity, yaw, lap, progression] = *values;
    const bool possible = position.Magnitude() < FURTHEST_POSITION && velocity.Magnitude() < FASTEST_VELOCITY &&
                          std::abs(yaw) <= FULL_TURN && AreControls(controls) && IsProgress(lap, progression);
    // Comes before any change, so a refused report does not reset the count of steps either. The
    // tests ask for values within bounds, which a NaN fails.
    if (!possible) return;

    // The newest interval weighs half: an average of 10 steps followed by a report after 6 gives
    // 8. The exchange also restarts the count.
    averageFramesSinceLastReceive = (averageFramesSinceLastReceive + std::exchange(framesSinceLastReceive, 0.0f)) / 2;
    MeasureError(position, velocity, static_cast<float>(MultiplayerClient::Instance().time() - sentTime));
    ApplyControls(controls);
    lastReceivedRotation = Quaternion::AngleAxis(yaw, transform().up());
    // A lap of -1 or a negative progression can pass the check; it is kept from the racer here but
    // still goes to `RecordProgress`.
    if (lap >= 0 && progression >= 0.0f) racer().SetEncodedRaceProgress(lap, progression);
    RecordProgress(sentTime, lap, progression);
}

void VehicleNetworkSync::MeasureError(Vector2 position, Vector2 velocity, float age) {
    if (age < 0.0f) Log::Warning("Negative extrapolation time!");
    if (age > SNAP_AGE) {
        // Too old to smooth over, so the kart jumps to the reported place at its present height.
        // The error below must be measured after this, from the new position.
        transform().SetPosition(Level(position).WithY(transform().position().y));
        age -= SNAP_AGE;
    }
    // A negative age counts as 0, and a long one is cut: at 20 m/s, 0.4 s extrapolates by 5
    // metres, not 8.
    const Vector2 expected = position + velocity * Math::Clamp(age, 0.0f, LONGEST_EXTRAPOLATION);
    posErrorRemaining = expected - FromAbove(transform().position());
    velErrorRemaining = velocity - FromAbove(vehicleSimple->Velocity());
}

void VehicleNetworkSync::ApplyControls(int controls) const {
    // The mask strips the flags, which would otherwise swamp the steering code; 64 is straight
    // ahead.
    input->SteeringAngle = VehicleController::GetActualValue(controls & Packed::STEERING_MASK, Packed::STEERING_STEPS);
    input->SteerLeftButton = controls & Packed::STEER_LEFT;
    input->SteerRightButton = controls & Packed::STEER_RIGHT;
    input->AccelButton = controls & Packed::ACCEL ? 1.0f : 0.0f;
    input->BrakeButton = controls & Packed::BRAKE ? 1.0f : 0.0f;
    input->Neutral = controls & Packed::NEUTRAL;
}

void VehicleNetworkSync::FixedUpdate() {
    if (Mode != VehicleController::Mode::Slave) return;
    Racer& owner = racer();
    // The count stands still while the flag is set, so it holds until an accepted report brings
    // the count back to 0.
    owner.UseErrorBot = framesSinceLastReceive > maxFramesBeforeBot;
    if (owner.UseErrorBot) {
        // With no reports coming in, the progress of the copy itself is recorded in their place.
        RecordProgress(MultiplayerClient::Instance().time(), owner.CurrentLap, owner.CurrentLapProgression);
    } else {
        Correct();
        ++framesSinceLastReceive;
    }
}

// Each report's error is spread over the steps until the next is due.
void VehicleNetworkSync::Correct() {
    const float steps = averageFramesSinceLastReceive;
    // The error has been paid out over the expected steps by now, and going on would overshoot.
    // The smoothed values are not cleared, so they fade out instead of stopping dead.
    if (framesSinceLastReceive > steps) posErrorRemaining = velErrorRemaining = {};

    Transform& kart = transform();
    // Keeps the divisions below away from 0. An error of 2 metres over 10 steps asks for 0.2
    // metres a step before smoothing.
    if (steps >= 1.0f) {
        Smooth(posSmoothed, posErrorRemaining / steps, positionSmooth, maxPosDelta);
        Smooth(velSmoothed, velErrorRemaining / steps, velocitySmooth, maxVelDelta);
        kart.SetPosition(kart.position() + Level(posSmoothed));
        vehicleSimple->correctionVelocity = Level(velSmoothed);
    }
    // Turning does not depend on the interval between reports: a gap of 40 degrees shrinks to 30
    // and then 22.5.
    if (lastReceivedRotation)
        kart.SetRotation(Quaternion::Slerp(kart.rotation(), *lastReceivedRotation, TURN_PER_STEP));
}
