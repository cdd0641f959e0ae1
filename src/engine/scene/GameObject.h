#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Transform.h"

class Component;

/// A named thing in the scene: a transform and the components that give it a look and a behaviour.
/// Searches return handles; `T` may be a component type, a base of one, or an interface.
class GameObject final : public Watchable {
public:
    /// An empty, active object at its parent's origin and on its parent's layer.
    static Handle<GameObject> Create(std::string name, Transform* parent = nullptr);
    /// The oldest active object of that name, anywhere.
    [[nodiscard]] static Handle<GameObject> Find(std::string_view name);

    /// Only the world makes objects: call `Create`.
    explicit GameObject(std::string name);
    ~GameObject();

    std::string name;
    int layer = 0;
    bool isStatic = false;  ///< a promise that it never moves, so that the renderer may batch it

    [[nodiscard]] Transform& transform() const { return transform_; }
    /// The names from the root down, for messages.
    [[nodiscard]] std::string Path() const;
    void SetLayerRecursively(int newLayer);

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    /// Whether this and every object above it are active.
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// On an active object the component's `OnCreate` and `OnEnable` run before this returns.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Handle<T> handle = component.get();
        Wake(Attach(std::move(component)));
        return handle;
    }

    template <class T>
    [[nodiscard]] Handle<T> GetComponent() const {
        for (const auto& component : components) {
            if (Handle<T> match = Match<T>(component.get())) return match;
        }
        return {};
    }

    /// In the order in which they were added.
    template <class T>
    [[nodiscard]] std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> found;
        Collect(found);
        return found;
    }

    /// As `GetComponents`, without allocating. `visit` must not add or destroy any.
    template <class T, class Visitor>
    void ForEachComponent(Visitor&& visit) const {
        for (const auto& component : components) {
            if (T* match = Cast<T>(component.get())) visit(*match);
        }
    }

    /// This object first, then depth first. Children that are switched off are passed over unless asked for.
    template <class T>
    [[nodiscard]] Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        if (Handle<T> own = GetComponent<T>()) return own;
        for (const Transform* child : transform_.children()) {
            if (!includeInactive && !child->gameObject().activeSelf_) continue;
            if (Handle<T> match = child->gameObject().GetComponentInChildren<T>(includeInactive)) return match;
        }
        return {};
    }

    template <class T>
    [[nodiscard]] std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        CollectBelow(found, includeInactive);
        return found;
    }

    /// This object first, then upwards.
    template <class T>
    [[nodiscard]] Handle<T> GetComponentInParent() const {
        if (Handle<T> own = GetComponent<T>()) return own;
        return transform_.parent() ? transform_.parent()->gameObject().GetComponentInParent<T>() : Handle<T>();
    }

    /// The nearest handler declared under that name by a component of this object or one above it; else empty.
    [[nodiscard]] Callback FindHandler(std::string_view handlerName) const;

    /// While this object is a root, it and its children stay when another scene is loaded.
    void KeepAcrossScenes() { persistent = true; }

    /// With its children, at the end of the frame. Asking twice is harmless.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    /// Handles read as empty when this returns; the memory lasts until the end of the frame.
    void DestroyImmediate();

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Transform;
    friend class World;

    template <class T, class Base>
    static T* Cast(Base* component) {
        return component->IsAlive() ? dynamic_cast<T*>(component) : nullptr;
    }

    template <class T, class Base>
    static Handle<T> Match(Base* component) {
        T* match = Cast<T>(component);
        return match ? Handle<T>(match, *component) : Handle<T>();
    }

    template <class T>
    void Collect(std::vector<Handle<T>>& found) const {
        for (const auto& component : components) {
            if (Handle<T> match = Match<T>(component.get())) found.push_back(std::move(match));
        }
    }

    template <class T>
    void CollectBelow(std::vector<Handle<T>>& found, bool includeInactive) const {
        Collect(found);
        for (const Transform* child : transform_.children()) {
            const GameObject& object = child->gameObject();
            if (includeInactive || object.activeSelf_) object.CollectBelow(found, includeInactive);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    static void Wake(Component& component);
    static void WakeInOrder(std::vector<Component*>& components);
    void RefreshActivity();
    void SpreadActivity(bool active, std::vector<Component*>& affected);
    void CollectTree(std::vector<GameObject*>& tree);

    mutable Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent = false;
    bool dying = false;
};
