#pragma once

#include <vector>

#include "engine/widgets/CanvasList.h"
#include "engine/widgets/Pointer.h"

struct Touch;

/// Turns a frame's touches and keys into the presses, drags and clicks of touch areas.
class TouchRouter {
public:
    /// Does no searching unless a finger or a key has just gone down or up.
    void Deliver(const GameObject& root);
    /// From now on, and for as long as it lives, the area's keys press it.
    void ListenForKeys(TouchArea& area);

    [[nodiscard]] Pointer* current() const { return current_; }

private:
    struct KeyedArea {
        Handle<TouchArea> area;
        bool held = false;
    };

    void DeliverTouch(const GameObject& root, const Touch& touch);
    void Move(Pointer& pointer, Vector2 position);
    void Release(const GameObject& root, Pointer& pointer, bool mayClick);
    void DeliverKeys(const GameObject& root);
    [[nodiscard]] Handle<TouchArea> AreaAt(const GameObject& root, Vector2 worldPoint);

    std::vector<Pointer> pointers;
    std::vector<KeyedArea> keyedAreas;
    Pointer* current_ = nullptr;
    CanvasList list;
};
