/*
 * Keeps the tree of objects and passes activity and destruction down through it. A change of
 * activity first marks the whole affected tree and gathers its components, then wakes them in type
 * order, so that a step finds the flags already settled. Destruction switches the tree off,
 * retires its components, and only then expires them and their objects.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/World.h"

Handle<GameObject> GameObject::Create(std::string name, Transform* parent) {
    GameObject& object = World::Current().Add(std::move(name));
    if (parent) {
        object.layer = parent->gameObject().layer;
        object.transform_.SetParent(parent, false);
    }
    return &object;
}

Handle<GameObject> GameObject::Find(std::string_view name) {
    for (const auto& object : World::Current().objects()) {
        if (object->activeInHierarchy_ && object->name == name) return object.get();
    }
    return {};
}

GameObject::GameObject(std::string name) : name(std::move(name)) {}

// Defined here, where `Component` is a complete type, as `std::unique_ptr` needs to delete one.
GameObject::~GameObject() = default;

std::string GameObject::Path() const {
    return transform_.parent() ? transform_.parent()->gameObject().Path() + "/" + name : name;
}

void GameObject::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (Transform* child : transform_.children()) child->gameObject().SetLayerRecursively(newLayer);
}

void GameObject::SetActive(bool active) {
    // Keeps an end step from switching the object on again halfway through its destruction.
    if (dying) return;
    activeSelf_ = active;
    RefreshActivity();
}

Callback GameObject::FindHandler(std::string_view handlerName) const {
    for (const auto& component : components) {
        for (const auto& [declaredName, handler] : component->handlers) {
            if (declaredName == handlerName && component->IsAlive()) return handler;
        }
    }
    return transform_.parent() ? transform_.parent()->gameObject().FindHandler(handlerName) : Callback();
}

void GameObject::Destroy() {
    DestroyAfter(0.0f);
}

void GameObject::DestroyAfter(float gameSeconds) {
    World::Current().Doom(*this, gameSeconds);
}

void GameObject::DestroyImmediate() {
    if (dying) return;
    // Every live component in the tree gets `OnDisable` through this before the first `OnDestroy`
    // runs.
    SetActive(false);

    // The whole tree hears of its end while all of it can still be reached.
    std::vector<GameObject*> tree;
    CollectTree(tree);
    for (GameObject* object : tree) object->dying = true;
    for (GameObject* object : tree) {
        // By index, with the size read anew, since an `OnDestroy` may add a component and so move
        // the vector's storage. The newcomer is then retired as well.
        for (std::size_t i = 0; i < object->components.size(); ++i) object->components[i]->Retire();
    }

    // Gathered again, since an end may have moved an object out of the tree or made a new one in it.
    tree.clear();
    CollectTree(tree);
    transform_.Detach();
    for (GameObject* object : tree) {
        // For components retired above this only expires them and notes the death. Those of an
        // object that joined the tree since are retired here first.
        for (const auto& component : object->components) component->DestroyImmediate();
        object->transform_.Expire();
        object->Expire();
        World::Current().NoteDeath(*object);
    }
}

// Only links the component and ranks it; no step runs until it is woken. The reference outlasts
// growth of the vector, which moves the pointers and not the components.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    component->rank = World::Current().NextRank(*component);
    return *components.emplace_back(std::move(component));
}

void GameObject::Wake(Component& component) {
    component.RefreshActivity();
}

void GameObject::WakeInOrder(std::vector<Component*>& components) {
    // Stable, so equal orders keep the order of the tree: orders 0, -2, 0 run as the second, the
    // first, the third.
    std::ranges::stable_sort(components, {}, [](const Component* component) { return component->rank.order; });
    for (Component* component : components) component->RefreshActivity();
}

void GameObject::RefreshActivity() {
    const bool active = activeSelf_ && (!transform_.parent() || transform_.parent()->gameObject().activeInHierarchy_);
    // A child switched on below an inactive parent stops here: `activeSelf_` is now true, but
    // nothing changes in the hierarchy until the parent is active.
    if (active == activeInHierarchy_) return;

    std::vector<Component*> affected;
    SpreadActivity(active, affected);
    WakeInOrder(affected);
}

void GameObject::SpreadActivity(bool active, std::vector<Component*>& affected) {
    activeInHierarchy_ = active;
    for (const auto& component : components) {
        // Done here and not on disabling, because `StartRoutine` asks only for an active object,
        // so a disabled component may have routines too.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Transform* child : transform_.children()) {
        // A child that is switched off itself was inactive before and stays so, with all below it.
        if (child->gameObject().activeSelf_) child->gameObject().SpreadActivity(active, affected);
    }
}

void GameObject::CollectTree(std::vector<GameObject*>& tree) {
    tree.push_back(this);
    for (Transform* child : transform_.children()) child->gameObject().CollectTree(tree);
}
