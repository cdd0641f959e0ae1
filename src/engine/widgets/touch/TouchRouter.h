#pragma once

#include <vector>

#include "engine/widgets/canvas/CanvasList.h"
#include "engine/widgets/touch/Pointer.h"

struct Touch;

/// Turns a frame's touches and keys into the presses, drags and clicks of touch areas.
class TouchRouter {
public:
    /// Does no searching unless a finger has just gone down or up, or an area's key is waiting to press it.
    void Deliver(const GameObject& root);

    [[nodiscard]] Pointer* current() const { return current_; }

private:
    void DeliverTouch(const GameObject& root, const Touch& touch);
    void Move(Pointer& pointer, Vector2 position);
    void Release(const GameObject& root, Pointer& pointer, bool mayClick);
    void ReleaseKeys();
    void PressKeys(const GameObject& root);
    [[nodiscard]] Handle<TouchArea> AreaAt(const GameObject& root, Vector2 worldPoint);

    std::vector<Pointer> pointers;
    std::vector<Handle<TouchArea>> heldByKeys;
    Pointer* current_ = nullptr;
    CanvasList list;
};
