#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds delay) {
    wait = {.kind = Wait::Kind::GameTime, .until = Time::time() + delay.seconds};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime delay) {
    wait = {.kind = Wait::Kind::RealTime, .until = Time::unscaledTime() + delay.seconds};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& routine) {
    inner = std::make_unique<Routine>(std::move(routine));
    return {};
}

const Routine::Wait* Routine::Resume() {
    promise_type& promise = frame.promise();
    do {
        if (promise.inner) {
            if (const Wait* wait = promise.inner->Resume()) return wait;
            promise.inner.reset();
        }
        frame.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
    } while (promise.inner);
    return frame.done() ? nullptr : &promise.wait;
}
