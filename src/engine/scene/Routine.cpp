/*
 * Records what a coroutine waits for and resumes it. Each `co_await` overwrites the promise's one
 * `wait` and suspends, and `Resume` returns a pointer to it, good only while the routine lives.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds delay) {
    // A moment, not a duration: waiting 2 seconds at time 10 stores 12.
    wait = {.kind = Wait::Kind::GameTime, .until = Time::time() + delay.seconds};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime delay) {
    wait = {.kind = Wait::Kind::RealTime, .until = Time::unscaledTime() + delay.seconds};
    return {};
}

const Routine::Wait* Routine::Resume() {
    frame.resume();
    promise_type& promise = frame.promise();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return frame.done() ? nullptr : &promise.wait;
}
