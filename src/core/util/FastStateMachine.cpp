/*
 * Runs the callbacks of one current state at a time and keeps that state's clock. The machine
 * holds only a plain pointer, so each state must outlive its time as the current one. Empty
 * callbacks are skipped.
 */
#include "core/util/FastStateMachine.h"

#include <utility>

FastStateMachine::State::State(std::string name, StateEntryDelegate entry, StateUpdateDelegate update,
                               StateExitDelegate exit)
    : State(std::move(name), std::move(entry), std::move(update), nullptr, std::move(exit)) {}

FastStateMachine::State::State(std::string name, StateEntryDelegate entry, StateUpdateDelegate update,
                               StateUpdateDelegate fixedUpdate, StateExitDelegate exit)
    : entryFn(std::move(entry)),
      updateFn(std::move(update)),
      fixedUpdateFn(std::move(fixedUpdate)),
      exitFn(std::move(exit)),
      Name(std::move(name)) {}

void FastStateMachine::State::Enter() {
    // Reset before the callback, so that the entry code already sees a clock of 0.
    ElapsedTime = 0.0f;
    if (entryFn) entryFn();
}

void FastStateMachine::State::Update(float deltaTime) {
    ElapsedTime += deltaTime;
    if (updateFn) updateFn(deltaTime);
}

void FastStateMachine::State::FixedUpdate(float deltaTime) const {
    if (fixedUpdateFn) fixedUpdateFn(deltaTime);
}

void FastStateMachine::State::Exit() const {
    if (exitFn) exitFn();
}

FastStateMachine::FastStateMachine(State* initialState) : currentState(initialState) {
    // The initial state is current before its entry callback runs, unlike a state entered through
    // `ChangeState`.
    if (currentState) currentState->Enter();
}

void FastStateMachine::ChangeState(State* newState) {
    if (currentState) currentState->Exit();
    if (!newState) return;
    newState->Enter();
    // Assigned last, so a change made inside an entry callback would be lost: if B's entry changed
    // to C, this line would then put B back.
    currentState = newState;
}

void FastStateMachine::Update(float deltaTime) {
    // When the callback changes state, the new state gets its first update on the next call, not
    // in this one.
    if (currentState) currentState->Update(deltaTime);
}

void FastStateMachine::FixedUpdate(float deltaTime) {
    if (currentState) currentState->FixedUpdate(deltaTime);
}

void FastStateMachine::Finalise() {
    if (currentState) currentState->Exit();
}
