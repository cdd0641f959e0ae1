/*
 * Turns changes of a component's enabled flag, its object's activity and its retirement into its
 * create, enable, disable and destroy steps. `RefreshActivity` works out whether the component
 * should be live, compares that with `live` and runs a step only for a difference. The steps go
 * through `Run`, which hands them to `Guarded` with a description of the component.
 */
#include "engine/scene/Component.h"

#include "engine/base/Guarded.h"
#include "engine/base/TypeName.h"
#include "engine/scene/World.h"

namespace {

Routine DelayedCall(float gameSeconds, Callback call) {
    co_await WaitForSeconds{gameSeconds};
    call();
}

}  // namespace

Component::~Component() = default;

void Component::Declare(Fields&) {}

std::string Component::Describe() const {
    return fmt::format("{} on \"{}\"", TypeName(typeid(*this)), object->Path());
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // A component may switch itself off in its constructor, before it has an object.
    if (object && created) RefreshActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (retired || !object->activeInHierarchy()) return {};
    return World::Current().routines.Start(*this, std::move(routine));
}

RoutineHandle Component::CallLater(float gameSeconds, Callback call) {
    return StartRoutine(DelayedCall(gameSeconds, std::move(call)));
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}

void Component::DestroyImmediate() {
    // The end steps run before `Expire`, while handles to the component still reach it.
    Retire();
    Expire();
    World::Current().NoteDeath(*object);
}

void Component::Run(void (Component::*step)()) {
    Guarded([this] { return Describe(); }, [this, step] { (this->*step)(); });
}

void Component::RefreshActivity() {
    if (!created && !retired && object->activeInHierarchy()) {
        // Set before the step, so that a refresh from inside `OnCreate` does not create it twice.
        // The step may also disable the component, so `shouldLive` is worked out after it.
        created = true;
        Run(&Component::OnCreate);
    }
    const bool shouldLive = enabled_ && !retired && object->activeInHierarchy();
    if (shouldLive == live) return;
    live = shouldLive;
    if (live) World::Current().Enlist(*this);
    Run(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
    if (retired) return;
    // Set first: a nested call returns at once, the end steps can start no routine, and the
    // refresh below sees a component that must not live, so `OnDisable` comes before `OnDestroy`.
    retired = true;
    StopAllRoutines();
    RefreshActivity();
    if (created) Run(&Component::OnDestroy);
}

void Component::Adopt(RoutineHandle routine) {
    std::erase_if(routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    routines.push_back(std::move(routine));
}

std::vector<Component*> AllComponents(bool includeInactive) {
    return World::Current().Components(includeInactive);
}
