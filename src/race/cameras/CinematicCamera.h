#pragma once

#include "core/util/FastStateMachine.h"
#include "engine/math/Curve.h"
#include "race/cameras/ChaseCam.h"

/// Borrows the chase camera's object to fly in to the grid, and to swing round the kart after the finish.
/// It updates after the chase camera, so that its aim is the one that shows.
class CinematicCamera : public Component {
public:
    using State = FastStateMachine::State;

    /// The main camera's, added if it has none; empty without a main camera.
    [[nodiscard]] static Handle<CinematicCamera> OnMainCamera();

    void Declare(Fields& fields) override;

    /// Without a kart to film it stays `Disabled`.
    void TransitionTo(State& newMode);
    [[nodiscard]] bool IsIn(const State& state) const { return stateMachine.CurrentState() == &state; }

    State Disabled, RaceIntro, RaceComplete, DemoChase;
    ChaseCam::UpdateType updateType = ChaseCam::UpdateType::Fixed;
    /// Metres that the finish view keeps from the kart. It trails its mark, so a fast kart would drive right into it.
    float finishClearance = 0.0f;
    /// Degrees that the finish view turns away from the kart, to the right, by the seconds since the finish.
    Curve finishPan;

private:
    void OnCreate() override;
    void FixedUpdate() override { UpdateIn(ChaseCam::UpdateType::Fixed); }
    void LateUpdate() override { UpdateIn(ChaseCam::UpdateType::Late); }
    void UpdateIn(ChaseCam::UpdateType step);

    void OnDisabledStateEnter();
    void OnDisabledStateExit();
    void OnRaceIntroStateEnter();
    void OnRaceIntroStateUpdate(float deltaTime);
    void OnRaceCompleteStateEnter();
    void OnRaceCompleteStateUpdate(float deltaTime);
    void OnDemoChaseStateUpdate();

    FastStateMachine stateMachine;
    Handle<ChaseCam> chaseCam;
    Handle<ICameraTarget> target;
    Vector3 targetPos;  ///< where the kart stood when the intro began
    // Of the finish view, in metres from the kart.
    float rightOffset = 0.0f;
    float heightOffset = 0.0f;
    float forwardOffset = 0.0f;
};
