#pragma once

#include <functional>
#include <string>

/// A machine of named states that its owner creates, keeps and advances. It allocates nothing while it runs.
/// Change state from an update callback or from outside, never from an entry or exit callback.
class FastStateMachine {
public:
    /// Up to four callbacks, any of which may be empty, and a clock.
    class State {
    public:
        using StateEntryDelegate = std::function<void()>;
        using StateUpdateDelegate = std::function<void(float deltaTime)>;
        using StateExitDelegate = std::function<void()>;

        State() = default;
        State(std::string name, StateEntryDelegate entry, StateUpdateDelegate update, StateExitDelegate exit);
        State(std::string name, StateEntryDelegate entry, StateUpdateDelegate update, StateUpdateDelegate fixedUpdate,
              StateExitDelegate exit);

        void Enter();
        /// The callback sees a clock that already includes `deltaTime`.
        void Update(float deltaTime);
        /// Leaves the clock alone.
        void FixedUpdate(float deltaTime) const;
        void Exit() const;

        StateEntryDelegate entryFn;
        StateUpdateDelegate updateFn;
        StateUpdateDelegate fixedUpdateFn;
        StateExitDelegate exitFn;
        float ElapsedTime = 0.0f;  ///< seconds since the state was last entered
        std::string Name;
    };

    /// Enters `initialState` at once.
    explicit FastStateMachine(State* initialState = nullptr);

    /// Exits the current state, enters `newState`, and only then makes it current: an entry callback still sees the
    /// state being left. Changing to the current state restarts it; changing to null only runs the exit callback.
    void ChangeState(State* newState);
    void Update(float deltaTime);
    void FixedUpdate(float deltaTime);
    /// Runs the current state's exit callback at the end of the owner's life.
    void Finalise();

    [[nodiscard]] State* CurrentState() const { return currentState; }
    /// Seconds in the current state, 0 without one.
    [[nodiscard]] float CurrentStateTime() const { return currentState ? currentState->ElapsedTime : 0.0f; }

private:
    State* currentState;
};
