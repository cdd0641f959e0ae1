#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// A thread that does slow jobs one after another, so that no frame has to. It finishes them all before it ends.
class BackgroundQueue {
public:
    BackgroundQueue();
    ~BackgroundQueue();

    /// May be called from any thread.
    void Run(std::function<void()> job);
    /// Blocks until every job given so far has run.
    void WaitUntilIdle();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;  ///< the first stays here while it runs
    bool closing = false;
    std::thread thread;
};
