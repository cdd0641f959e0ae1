#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

/// What a routine may `co_await`. Every wait lasts until the next frame at least.
struct NextFrame {};
struct WaitForSeconds {
    float seconds;  ///< game time
};
struct WaitForSecondsRealtime {
    float seconds;
};

/// A timed sequence, written as a coroutine and run by `Component::StartRoutine`.
/// Take parameters by value: references would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    /// What a suspended routine is waiting for.
    struct Wait {
        enum class Kind { Frame, GameTime, RealTime };

        Kind kind = Kind::Frame;
        double until = 0.0;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds delay);
        std::suspend_always await_transform(WaitForSecondsRealtime delay);

        Wait wait;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs up to the next wait, which is returned; null once the routine has ended. Rethrows what it threw.
    const Wait* Resume();

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Watches a started routine or a delayed call.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<bool> running) : running(std::move(running)) {}

    [[nodiscard]] bool IsRunning() const { return running && *running; }
    /// Harmless when it has ended already, and from inside the routine, which then ends at its next wait.
    void Stop() const {
        if (running) *running = false;
    }

private:
    std::shared_ptr<bool> running;
};
