#pragma once

#include <compare>
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

class Fields;

/// One concern of a scene object. The engine calls the steps below; override those that are needed, and never call
/// these empty ones. Between types the steps run in the order of src/app/ComponentOrder.cpp, else oldest first.
class Component : public Watchable {
public:
    virtual ~Component();

    /// Names the fields and button handlers that content may use. Runs once, before `OnCreate`, on a component that is
    /// made from data. A derived component calls its base's first.
    virtual void Declare(Fields& fields);

    [[nodiscard]] GameObject& gameObject() const { return *object; }
    [[nodiscard]] Transform& transform() const { return object->transform(); }
    template <class T>
    [[nodiscard]] Handle<T> GetComponent() const {
        return object->GetComponent<T>();
    }
    /// Its type and its object's path, for messages.
    [[nodiscard]] std::string Describe() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const { return live; }

    /// Runs `routine` at once up to its first wait. It ends when the object is deactivated or the component destroyed,
    /// and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `call` after so much game time. It is a routine, and ends as one.
    RoutineHandle CallLater(float gameSeconds, Callback call);
    void StopAllRoutines();

    /// Removes this component alone, at once. To remove the object, destroy that.
    void DestroyImmediate();

private:
    friend class GameObject;
    friend class ObjectBuilder;
    friend class RoutineRunner;
    friend class World;

    /// At once when it is added, or when its object first becomes active. Its fields are filled by then.
    virtual void OnCreate() {}
    /// Before its first other step, so that whoever made it has had time to set it up.
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}

    // A component that reaches one of these defaults has no use for that step, and is not called for it again.
    virtual void FixedUpdate() { unusedSteps |= FIXED_STEP; }
    virtual void Update() { unusedSteps |= FRAME_STEP; }
    virtual void LateUpdate() { unusedSteps |= LATE_STEP; }

    static constexpr std::uint8_t FIXED_STEP = 1, FRAME_STEP = 2, LATE_STEP = 4;

    /// Where it steps among the others: by the order of its type, then oldest first.
    struct Rank {
        int order = 0;          ///< `ComponentRegistry::OrderOf` its type
        std::uint64_t age = 0;  ///< its place among all the components made

        auto operator<=>(const Rank&) const = default;
    };

    void Run(void (Component::*step)());
    void RefreshActivity();
    void Retire();
    void Adopt(RoutineHandle routine);

    GameObject* object = nullptr;
    Rank rank;
    std::vector<RoutineHandle> routines;
    std::vector<std::pair<std::string, Callback>> handlers;
    bool enabled_ = true;
    bool live = false;  ///< enabled, on an active object and not destroyed
    bool created = false;
    bool started = false;
    bool retired = false;          ///< it is being or has been destroyed, and never lives again
    std::uint8_t unusedSteps = 0;  ///< `FIXED_STEP` and the others, for the steps that it has no use for
    std::uint8_t listedSteps = 0;  ///< the same, for the world's step lists that hold it
};

/// Every living component, oldest object first.
[[nodiscard]] std::vector<Component*> AllComponents(bool includeInactive);

/// Searches the whole world, so keep the result. Inactive objects are passed over unless asked for.
template <class T>
[[nodiscard]] std::vector<Handle<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Handle<T>> found;
    for (Component* component : AllComponents(includeInactive)) {
        if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match, *component);
    }
    return found;
}

template <class T>
[[nodiscard]] Handle<T> FindObjectOfType(bool includeInactive = false) {
    const auto found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? Handle<T>() : found.front();
}
