/*
 * Runs jobs on one thread in the order given, with one mutex and one condition variable serving
 * both those who add jobs and those who wait for the queue to empty.
 */
#include "platform/BackgroundQueue.h"

#include "engine/base/Guarded.h"

BackgroundQueue::BackgroundQueue() : thread([this] { Work(); }) {}

BackgroundQueue::~BackgroundQueue() {
    // Closing is itself a job, so all those queued earlier run first, and the flag is touched only
    // on the worker thread.
    Run([this] { closing = true; });
    thread.join();
}

void BackgroundQueue::Run(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

void BackgroundQueue::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void BackgroundQueue::Work() {
    std::unique_lock lock(mutex);
    while (!closing) {
        changed.wait(lock, [this] { return !jobs.empty(); });
        const std::function<void()> job = std::move(jobs.front());
        // Unlocked while the job runs, so that others, and the job itself, can add more.
        lock.unlock();
        Guarded("A background job", job);
        lock.lock();
        jobs.pop_front();
        changed.notify_all();
    }
}
