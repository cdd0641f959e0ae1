#pragma once

#include "engine/base/Event.h"

/// What one of the overlay's buttons does at the moment: the action of the screen in front, or nothing.
class ButtonSlot {
public:
    /// Replaces whatever was bound.
    void Bind(const Watchable& screen, Callback newAction) {
        owner = &screen;
        action = std::move(newAction);
    }
    /// Leaves another screen's action alone.
    void Unbind(const Watchable& screen) {
        if (owner == &screen) Clear();
    }
    void Clear() { *this = {}; }

    [[nodiscard]] bool IsBound() const { return owner && action; }
    /// The action may rebind or clear the slot.
    void Invoke() const {
        if (IsBound()) ::Invoke(action);
    }

private:
    Handle<const Watchable> owner;
    Callback action;
};
