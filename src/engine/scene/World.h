#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Interpolator.h"
#include "engine/scene/RoutineRunner.h"

/// Owns every object and calls their components' steps. The engine has one; the game never needs to name it.
/// Memory is only released in `EndFrame`, so a plain pointer stays safe for the rest of its frame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] static World& Current();

    RoutineRunner routines;
    Interpolator interpolator;

    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void EndFrame();

    /// Destroys every root, or only those that do not outlive a scene.
    void DestroyObjects(bool includingPersistent);
    /// Frees what has been destroyed before the frame is over: only where nothing can still hold a plain pointer to
    /// it, as between scenes.
    void ReleaseDead();

    /// Oldest first; destroyed ones are among them until the end of the frame.
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    [[nodiscard]] std::vector<Component*> Components(bool includeInactive) const;

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    /// The components that take one step, by rank.
    struct StepList {
        std::uint8_t bit;
        void (Component::*step)();
        std::vector<Component*> members = {};
        std::vector<Component*> joining = {};

        void Run();
        void Prune();
    };

    struct DoomedObject {
        Handle<GameObject> object;
        double time;
    };

    GameObject& Add(std::string name);
    Component::Rank NextRank(const Component& component);
    void Enlist(Component& component);
    void Doom(GameObject& object, float gameSeconds);
    /// The object has died, or one of its components has: it is looked over when the frame ends.
    void NoteDeath(GameObject& object) { bereaved.push_back(&object); }
    void Run(StepList& list);
    void StartNewcomers();
    void DestroyDoomed();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::array<StepList, 3> steps;
    std::vector<Handle<Component>> newcomers;
    std::vector<DoomedObject> doomedObjects;
    std::uint64_t componentsMade = 0;
    std::vector<GameObject*> bereaved;  ///< still in memory until `ReleaseDead`; may repeat
};
