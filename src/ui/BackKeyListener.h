#pragma once

#include "engine/base/Handle.h"

class GameObject;

/// A component whose screen has a say in the back key. No screen reads the key itself: the UI root gives each press to
/// one listener, the frontmost that is shown.
class BackKeyListener {
public:
    /// The one that is drawn last below `root`, by panel depth and then by tree order; empty when none is shown.
    [[nodiscard]] static Handle<BackKeyListener> Frontmost(const GameObject& root);

    /// Unless overridden, the screen only keeps the press from those behind it.
    virtual void OnBackKey() {}
    /// False lets the press through to the screen behind.
    [[nodiscard]] virtual bool TakesBackKey() const { return true; }

protected:
    ~BackKeyListener() = default;
};
