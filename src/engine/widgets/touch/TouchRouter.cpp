#include "engine/widgets/touch/TouchRouter.h"

#include <algorithm>

#include "engine/base/Guarded.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/touch/TouchArea.h"

namespace {

constexpr float DRAG_THRESHOLD = 0.03f;  ///< world units, of which the screen is 2 high

bool IsLive(const Handle<TouchArea>& area) {
    return area && area->isActiveAndEnabled();
}

}  // namespace

void TouchRouter::Deliver(const GameObject& root) {
    ReleaseKeys();
    for (const Touch& touch : Input::touches()) DeliverTouch(root, touch);
    PressKeys(root);
}

void TouchRouter::DeliverTouch(const GameObject& root, const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        const Handle<TouchArea> area = AreaAt(root, Canvas::ScreenToWorld(touch.position));
        if (!area) return;
        current_ = &pointers.emplace_back(Pointer{.id = touch.id, .position = touch.position, .area = area});
        Guarded("A press", [&] { area->Hold(); });
    } else if (const auto pointer = std::ranges::find(pointers, touch.id, &Pointer::id); pointer != pointers.end()) {
        current_ = &*pointer;
        if (IsLive(pointer->area)) Guarded("A drag", [&] { Move(*pointer, touch.position); });
        if (!touch.IsDown() || !IsLive(pointer->area)) {
            Guarded("A release", [&] { Release(root, *pointer, touch.phase == Touch::Phase::Ended); });
            pointers.erase(pointer);
        }
    }
    current_ = nullptr;
}

void TouchRouter::Move(Pointer& pointer, Vector2 position) {
    const Vector2 delta = position - pointer.position;
    if (delta == Vector2{}) return;
    pointer.position = position;
    pointer.totalDelta += delta;
    const Vector2 travel = Canvas::ScreenToWorld(pointer.totalDelta) - Canvas::ScreenToWorld({});
    pointer.dragging |= travel.Magnitude() > DRAG_THRESHOLD;
    if (pointer.dragging) pointer.area->OnDrag.Raise(delta);
}

void TouchRouter::Release(const GameObject& root, Pointer& pointer, bool mayClick) {
    if (pointer.area) pointer.area->LetGo();
    // Fingers on a button at the same time are one tap, which the last of them to lift makes.
    if (!mayClick || !IsLive(pointer.area) || pointer.area->isHeld()) return;
    if (pointer.clickRule == Pointer::ClickRule::Unmoved && pointer.dragging) return;
    if (pointer.clickRule == Pointer::ClickRule::Always ||
        AreaAt(root, Canvas::ScreenToWorld(pointer.position)) == pointer.area) {
        pointer.area->Click();
    }
}

void TouchRouter::ReleaseKeys() {
    for (Handle<TouchArea>& area : heldByKeys) {
        if (IsLive(area) && std::ranges::any_of(area->keys, Input::IsHeld)) continue;
        if (area) Guarded("A release", [&] { area->LetGo(); });
        area = {};
    }
    std::erase(heldByKeys, Handle<TouchArea>());
}

void TouchRouter::PressKeys(const GameObject& root) {
    // Everything is chosen before anything is pressed, so that one key stroke never reaches a screen that it opened.
    const std::size_t firstNew = heldByKeys.size();
    for (TouchArea* area : TouchArea::Keyed()) {
        // A control that is held and let go of, as a pedal is, takes a key that was down before it appeared. What acts
        // once needs a fresh stroke: a click, or the item button, which a key held since the last item would otherwise
        // spend the moment the next one is picked up.
        const auto presses = area->onRelease.empty() ? Input::WasPressed : Input::IsHeld;
        if (std::ranges::none_of(area->keys, presses) || std::ranges::count(heldByKeys, Handle<TouchArea>(area)) > 0)
            continue;
        if (AreaAt(root, area->WorldCentre()) == area) heldByKeys.emplace_back(area);
    }
    for (std::size_t i = firstNew; i < heldByKeys.size(); ++i) {
        const Handle<TouchArea>& area = heldByKeys[i];
        Guarded("A key press", [&] {
            if (area) area->Hold();
            if (IsLive(area) && std::ranges::any_of(area->keys, Input::WasPressed)) area->Click();
        });
    }
}

Handle<TouchArea> TouchRouter::AreaAt(const GameObject& root, Vector2 worldPoint) {
    list.Rebuild(root);
    return list.AreaAt(worldPoint);
}
