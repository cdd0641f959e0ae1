/*
 * Runs each routine to its first wait on starting it, then resumes those that are due. A cleared
 * `running` flag, shared with the handles, marks a task for removal by `ResumeDue`.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    Task& task = *tasks.emplace_back(std::make_unique<Task>(Task{&owner, std::move(routine)}));
    // The owner learns of the routine first, so that its opening lines can already deactivate the owner and end it.
    RoutineHandle handle(task.running);
    owner.Adopt(handle);
    task.Resume();
    return handle;
}

void RoutineRunner::ResumeDue() {
    // A resumed routine may start others, which grows `tasks`: hence the index, and tasks held by
    // pointer. The fixed count leaves newcomers for the next call.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (*task.running && task.IsDue()) task.Resume();
    }
    // Removal destroys the coroutine, so it waits until none is being resumed here.
    std::erase_if(tasks, [](const auto& task) { return !*task->running; });
}

bool RoutineRunner::Task::IsDue() const {
    using Kind = Routine::Wait::Kind;
    if (waitingSinceFrame == Time::frameCount()) return false;
    if (wait->kind == Kind::GameTime) return Time::time() >= wait->until;
    if (wait->kind == Kind::RealTime) return Time::unscaledTime() >= wait->until;
    return true;
}

void RoutineRunner::Task::Resume() {
    // Stays null if the routine throws, so that the task then counts as ended, as after a normal
    // finish.
    wait = nullptr;
    Guarded([this] { return "A routine of " + (owner ? owner->Describe() : "a destroyed component"); },
            [this] { wait = routine.Resume(); });
    waitingSinceFrame = Time::frameCount();
    if (!wait) *running = false;
}
