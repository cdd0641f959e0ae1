#pragma once

#include "karts/control/VehicleInput.h"
#include "track/TrackSpline.h"

/// A bot's driver. It follows the direction of the racing line some way ahead, drifts back towards the middle of the
/// road, swerves round what lies in its path, lifts in tight corners, and has itself set down again when it is stuck.
class PlayerInputBot : public VehicleInput {
public:
    /// Where it passes an item.
    enum class Side { Missed, Left, Right };

    struct Avoidance {
        Side side = Side::Missed;
        float steering = 0.0f;  ///< the least that gets it past on that side
    };

    PlayerInputBot(Handle<Transform> kart, Handle<VehicleRaceLogic> raceLogic, Handle<VehicleBase> body);

    void UpdateInput(float deltaTime) override;
    void RandomiseBehaviour(int seed) override;
    void OnContactBegan() override { overlappedTime = 0.0f; }
    void OnContactContinues() override;
    void OnContactEnded() override { overlappedTime = 0.0f; }

    // Its personality.
    float lookAheadBase = 0.01f;         ///< metres, at a standstill
    float lookAheadVel = 0.1f;           ///< metres more at 60 m/s
    float steerToCentre = 0.035f;        ///< the middle's share of its steering, for each metre that it is away
    float steeringAngleForCoast = 0.4f;  ///< from which it lifts
    bool useAvoidance = true;

private:
    [[nodiscard]] float WantedSteering();
    [[nodiscard]] Avoidance CalculateAvoidanceSteering(const TrackSpline::Transform& marker, Vector3 racingLineDir);
    void WorkPedals();
    void WatchForTrouble(float deltaTime);
    void DoReDrop();

    Vector3 refPos;               ///< where it last got clear of
    float stoppedTime = 0.0f;     ///< seconds of racing spent near `refPos`
    float overlappedTime = 0.0f;  ///< seconds spent against another body
};
