/*
 * Hit-tests a rectangle in its object's own space and turns presses into notifications. Holders
 * are counted, so overlapping presses give one press and one release. Each notification runs the
 * virtual hook, then the named handler, then the event.
 */
#include "engine/widgets/touch/TouchArea.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/canvas/WorldRect.h"
#include "engine/widgets/layout/Pivot.h"

void TouchArea::Declare(Fields& fields) {
    fields.Add("size", size);
    fields.Add("keys", keys);
    fields.Add("onClick", onClick);
    fields.Add("onPress", onPress);
    fields.Add("onRelease", onRelease);
}

Rect TouchArea::LocalRect() const {
    // Only a size of zero on both axes defers to the widget; (0, 40) is kept.
    const Handle<Widget> widget = size == Vector2{} ? GetComponent<Widget>() : nullptr;
    return widget ? widget->LocalRect() : RectAround(Pivot::Center, size);
}

bool TouchArea::Contains(Vector2 worldPoint) const {
    const Vector3 scale = transform().lossyScale();
    // A flattened object has no inverse transform, so nothing hits it.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const Vector3 local = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, transform().position().z});
    return LocalRect().Contains({local.x, local.y});
}

Vector2 TouchArea::WorldCentre() const {
    return WorldRect(transform(), LocalRect()).center();
}

std::vector<TouchArea*>& TouchArea::Keyed() {
    static std::vector<TouchArea*> areas;
    return areas;
}

void TouchArea::OnEnable() {
    if (!keys.empty()) Keyed().push_back(this);
}

void TouchArea::OnDisable() {
    // Erases whatever `keys` holds by now, so emptying it while enabled leaves no stale pointer.
    std::erase(Keyed(), this);
}

void TouchArea::Hold() {
    if (holders++ > 0) return;
    Pressed(true);
    CallHandler(onPress);
    OnPress.Raise(true);
}

void TouchArea::LetGo() {
    // With two holders, the first call leaves 1 and returns; the second reaches 0 and releases.
    if (--holders > 0) return;
    Pressed(false);
    CallHandler(onRelease);
    OnPress.Raise(false);
}

void TouchArea::Click() {
    Clicked();
    CallHandler(onClick);
    OnClick.Raise();
}

void TouchArea::CallHandler(const std::string& name) const {
    // The hook has already run and may have ended this object's life.
    if (name.empty() || !IsAlive()) return;
    if (const Callback handler = gameObject().FindHandler(name)) return handler();
    Log::Error("{} names the handler \"{}\", which nothing on or above its object declares", Describe(), name);
}
