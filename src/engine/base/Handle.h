#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

/// Base of everything that a `Handle` can watch: scene objects, transforms and components.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

    [[nodiscard]] bool IsAlive() const { return *alive; }

protected:
    ~Watchable() { Expire(); }
    /// Empties every handle to this.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// Throws `std::logic_error`, naming the pointer type.
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// Watches something that the scene owns, and reads as empty once that is destroyed.
/// `T` may be an interface of a component, and need only be declared where the handle is merely held or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object)
        : target(object), alive(object ? static_cast<const Watchable*>(object)->alive : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : target(other.get()), alive(other.alive) {}
    /// Watches `part`, which lives exactly as long as `owner`.
    Handle(T* part, const Watchable& owner) : target(part), alive(owner.alive) {}

    /// Null when empty. Not to be kept beyond the current frame.
    [[nodiscard]] T* get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    /// Using an empty handle is a programming error: it throws, and the engine logs it and abandons that step.
    T& operator*() const {
        if (T* object = get()) [[likely]]
            return *object;
        ThrowEmptyHandle(typeid(T**));
    }
    T* operator->() const { return &**this; }

    /// Empty unless the target is a `U`.
    template <class U>
    [[nodiscard]] Handle<U> As() const {
        Handle<U> other;
        other.target = dynamic_cast<U*>(get());
        other.alive = alive;
        return other;
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* object) const { return get() == object; }

private:
    template <class>
    friend class Handle;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};
