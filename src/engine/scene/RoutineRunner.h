#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"

class Component;

/// Keeps the started routines and resumes each when its wait is over, oldest first.
class RoutineRunner {
public:
    /// Runs `routine` up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);

    void ResumeDue();

private:
    struct Task {
        Handle<Component> owner;
        Routine routine;
        std::shared_ptr<bool> running = std::make_shared<bool>(true);
        const Routine::Wait* wait = nullptr;
        std::int64_t waitingSinceFrame = 0;

        [[nodiscard]] bool IsDue() const;
        void Resume();
    };

    std::vector<std::unique_ptr<Task>> tasks;
};
