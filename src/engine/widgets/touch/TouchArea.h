#pragma once

#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/widgets/canvas/CanvasElement.h"
#include "engine/widgets/touch/Pointer.h"

/// A rectangle that takes touches, and keeps them from whatever is drawn behind it. A disabled one lets them through.
/// Any number of areas can be held at once. One that is hidden or disabled while held is released.
class TouchArea : public CanvasElement {
public:
    void Declare(Fields& fields) override;

    /// In the object's own space: `size` around its position, or else the rectangle of its widget.
    [[nodiscard]] Rect LocalRect() const;
    /// `worldPoint` is in the interface's world space.
    [[nodiscard]] bool Contains(Vector2 worldPoint) const;
    [[nodiscard]] Vector2 WorldCentre() const;
    [[nodiscard]] bool isHeld() const { return holders > 0; }

    Vector2 size;
    /// Keys that act as a finger on its centre, so not through a popup that covers it. They click as they go down.
    /// One already down when the area appears presses it only if the area has an `onRelease`, as a pedal does.
    /// Read when the area is enabled.
    std::vector<Key> keys;

    /// Handlers by name, found on this object or the nearest one above that declares them.
    std::string onClick, onPress, onRelease;

    /// True for the first finger down and false for the last one up. `Canvas::CurrentPointer` is that finger.
    Event<bool> OnPress;
    /// Pixels moved, once the finger has gone far enough to be no tap.
    Event<Vector2> OnDrag;
    /// When a key presses it, or its last finger lifts over it.
    Event<> OnClick;

protected:
    /// Just before the events of the same name.
    virtual void Pressed(bool) {}
    virtual void Clicked() {}

private:
    friend class TouchRouter;

    /// The active and enabled areas that have keys.
    static std::vector<TouchArea*>& Keyed();

    void OnEnable() override;
    void OnDisable() override;
    void Hold();
    void LetGo();
    void Click();
    void CallHandler(const std::string& name) const;

    int holders = 0;
};
