/*
 * Runs the frame's steps over the components and frees what has died. `Enlist` puts a component in
 * the waiting lists; a step first starts the newcomers, then merges its waiting components into
 * its members and calls them in rank order. `EndFrame` destroys what is due before `ReleaseDead`
 * frees memory, so the plain pointers in the lists hold through the frame. One World exists at a
 * time, reached through `Current`.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"

namespace {

// Indexes `steps`, so the order must match the constructor's list.
enum StepIndex { FIXED, FRAME, LATE };

World* current = nullptr;

}  // namespace

World::World()
    : steps{{{Component::FIXED_STEP, &Component::FixedUpdate},
             {Component::FRAME_STEP, &Component::Update},
             {Component::LATE_STEP, &Component::LateUpdate}}} {
    if (current) throw std::logic_error("only one engine can run at a time");
    current = this;
}

World::~World() {
    // `current` is cleared last, since `Current` throws without it and code reached while objects
    // go may still ask for it.
    DestroyObjects(true);
    routines = {};
    ReleaseDead();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("scene objects need a running Engine");
    return *current;
}

void World::RunFixedUpdate() {
    Run(steps[FIXED]);
}

void World::RunUpdate() {
    Run(steps[FRAME]);
    routines.ResumeDue();
}

void World::RunLateUpdate() {
    Run(steps[LATE]);
}

void World::EndFrame() {
    DestroyDoomed();
    ReleaseDead();
}

void World::DestroyObjects(bool includingPersistent) {
    // Newest first, so that what was made by something else goes while its maker is still there.
    for (std::size_t i = objects_.size(); i-- > 0;) {
        GameObject& object = *objects_[i];
        if (!object.transform().parent() && (includingPersistent || !object.persistent)) object.DestroyImmediate();
    }
}

std::vector<Component*> World::Components(bool includeInactive) const {
    std::vector<Component*> found;
    for (const auto& object : objects_) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (const auto& component : object->components) {
            if (component->IsAlive()) found.push_back(component.get());
        }
    }
    return found;
}

GameObject& World::Add(std::string name) {
    return *objects_.emplace_back(std::make_unique<GameObject>(std::move(name)));
}

Component::Rank World::NextRank(const Component& component) {
    return {ComponentRegistry::OrderOf(typeid(component)), ++componentsMade};
}

void World::Enlist(Component& component) {
    if (!component.started) newcomers.emplace_back(&component);
    for (StepList& list : steps) {
        // Skips a step the component does not use or is already listed for, so it stands at most
        // once per step. Otherwise it goes to `joining`, not `members`, because `StepList::Run`
        // may be walking `members` at the time.
        if ((component.unusedSteps | component.listedSteps) & list.bit) continue;
        component.listedSteps |= list.bit;
        list.joining.push_back(&component);
    }
}

void World::Doom(GameObject& object, float gameSeconds) {
    doomedObjects.push_back({&object, Time::time() + gameSeconds});
}

void World::Run(StepList& list) {
    StartNewcomers();
    list.Run();
}

void World::StartNewcomers() {
    while (!newcomers.empty()) {
        // Taking the batch out lets a `Start` enlist more, which the outer loop picks up. Empty
        // handles are dropped because the sort reads through each one.
        auto batch = std::exchange(newcomers, {});
        std::erase(batch, Handle<Component>());
        std::ranges::sort(batch, {}, [](const Handle<Component>& component) { return component->rank; });
        for (const auto& component : batch) {
            // Checked again because an earlier `Start` in the batch may have destroyed or switched
            // off this one. The flag is set before `Start` runs, so enlisting again from inside it
            // adds no second newcomer.
            if (!component || !component->live || component->started) continue;
            component->started = true;
            component->Run(&Component::Start);
        }
    }
}

void World::DestroyDoomed() {
    // By index: a destroy step may doom more.
    for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
        // Copied, since a new entry can reallocate the vector during the call below.
        const DoomedObject doomed = doomedObjects[i];
        if (doomed.object && doomed.time <= Time::time()) doomed.object->DestroyImmediate();
    }
    std::erase_if(doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
}

void World::ReleaseDead() {
    if (bereaved.empty()) return;
    // Only what has died is looked at: something dies in most frames of a race, among thousands that live on.
    const auto isDead = [](const auto& owned) { return !owned->IsAlive(); };
    std::uint8_t listedSteps = 0;
    bool anObjectDied = false;
    for (const GameObject* object : bereaved) {
        anObjectDied |= !object->IsAlive();
        for (const auto& component : object->components) {
            if (!component->IsAlive()) listedSteps |= component->listedSteps;
        }
    }
    // Lists are pruned before components are freed, as they hold plain pointers to them.
    // `bereaved` is emptied before its objects go for the same reason.
    for (StepList& list : steps) {
        if (listedSteps & list.bit) list.Prune();
    }
    for (GameObject* object : bereaved) {
        if (object->IsAlive()) std::erase_if(object->components, isDead);
    }
    bereaved.clear();
    if (anObjectDied) std::erase_if(objects_, isDead);
}

void World::StepList::Run() {
    if (!joining.empty()) {
        // `members` is in rank order already, so only the joiners are sorted: 6, 2 becomes 2, 6
        // and merges with 1, 4, 9 into 1, 2, 4, 6, 9.
        std::ranges::sort(joining, {}, &Component::rank);
        const auto firstNew = members.insert(members.end(), joining.begin(), joining.end());
        std::ranges::inplace_merge(members, firstNew, {}, &Component::rank);
        joining.clear();
    }
    bool hasIdlers = false;
    for (Component* component : members) {
        if (component->live && component->started) component->Run(step);
        hasIdlers |= !component->live || (component->unusedSteps & bit);
    }
    if (hasIdlers) Prune();
}

void World::StepList::Prune() {
    const auto leaves = [this](Component* component) {
        if (component->live && !(component->unusedSteps & bit)) return false;
        // With the bit cleared, `Enlist` can list the component again.
        component->listedSteps &= ~bit;
        return true;
    };
    std::erase_if(members, leaves);
    std::erase_if(joining, leaves);
}
