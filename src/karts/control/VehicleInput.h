#pragma once

#include "engine/base/Handle.h"
#include "karts/KartsFwd.h"

class Transform;

/// The state of a kart's controls, and the base of whatever works them. On its own it only holds values, which suits a
/// remote kart, whose controls arrive over the network.
class VehicleInput {
public:
    static constexpr float MaxSteeringAngle = 0.5f;

    VehicleInput(Handle<Transform> transform, Handle<VehicleRaceLogic> logic, Handle<VehicleBase> vehicle)
        : transform(std::move(transform)), logic(std::move(logic)), vehicle(std::move(vehicle)) {}
    virtual ~VehicleInput() = default;

    /// Produces this frame's controls.
    virtual void UpdateInput(float /*deltaTime*/) {}
    /// Draws a driving personality; the same seed gives the same one.
    virtual void RandomiseBehaviour(int /*seed*/) {}
    /// Reads the player's control settings again.
    virtual void RefreshInputControls() {}
    virtual void OnActionButton() {}

    virtual void OnContactBegan() {}
    /// On every physics step while the kart touches another body.
    virtual void OnContactContinues() {}
    virtual void OnContactEnded() {}

    float AccelButton = 0.0f;    ///< 0..1
    float BrakeButton = 0.0f;    ///< 0..1
    bool Neutral = false;        ///< the engine revs, but drives nothing
    float SteeringAngle = 0.0f;  ///< from -`MaxSteeringAngle`, full left, to full right
    bool SteerLeftButton = false;
    bool SteerRightButton = false;

protected:
    Handle<Transform> transform;
    Handle<VehicleRaceLogic> logic;
    Handle<VehicleBase> vehicle;
};
