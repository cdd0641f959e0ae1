#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Handle.h"

/// A list of listeners, called in the order in which they subscribed.
/// It may be changed, or destroyed, while it is being raised: a listener added then waits for the next time, and one
/// removed then is not called.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens until `owner` unsubscribes or is destroyed.
    void Subscribe(const Watchable* owner, Listener listener) { Add({owner, owner, true, std::move(listener)}); }
    /// Listens until `key`, any address that stands for the listener, is unsubscribed.
    void Subscribe(const void* key, Listener listener) { Add({key, {}, false, std::move(listener)}); }
    /// Listens for as long as the event exists.
    void Subscribe(Listener listener) { Add({nullptr, {}, false, std::move(listener)}); }

    void Unsubscribe(const Watchable* owner) { Unsubscribe(static_cast<const void*>(owner)); }
    void Unsubscribe(const void* key) {
        for (const auto& entry : entries) entry->removed |= entry->key == key;
    }
    void Clear() {
        for (const auto& entry : entries) entry->removed = true;
        entries.clear();
    }

    void Raise(Args... args) const {
        const auto listening = entries;
        for (const auto& entry : listening) {
            if (entry->IsListening()) entry->listener(args...);
        }
    }

private:
    struct Entry {
        const void* key;
        Handle<const Watchable> owner;
        bool owned;
        Listener listener;
        bool removed = false;

        [[nodiscard]] bool IsListening() const { return !removed && (!owned || owner); }
    };

    void Add(Entry entry) {
        std::erase_if(entries, [](const auto& old) { return !old->IsListening(); });
        entries.push_back(std::make_shared<Entry>(std::move(entry)));
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

/// A single completion or action, possibly empty.
using Callback = std::function<void()>;

/// Calls a copy of `callback` if there is one, so that it may replace or clear itself.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}
