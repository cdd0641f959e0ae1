/*
 * Queues calls from other threads under a mutex and runs them in posted order on the thread that
 * calls `Drain`.
 */
#include "engine/base/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Guarded.h"

namespace MainThread {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

void Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(work));
}

bool Drain() {
    // The mutex is free again while the work runs, so that work may itself call `Post`; what it
    // adds waits for the next `Drain`.
    const auto batch = TakePosted();
    for (const auto& work : batch) Guarded("A posted call", work);
    return !batch.empty();
}

void Discard() {
    TakePosted();
}

}  // namespace MainThread
