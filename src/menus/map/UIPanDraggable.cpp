/*
 * Passes presses and drags on this object's touch area to the `UILevelMapPan` it lies under,
 * looked up once on creation.
 */
#include "menus/map/UIPanDraggable.h"

#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/touch/TouchArea.h"
#include "menus/map/UILevelMapPan.h"

void UIPanDraggable::OnCreate() {
    const auto scrollView = gameObject().GetComponentInParent<UILevelMapPan>();
    TouchArea& area = *GetComponent<TouchArea>();
    area.OnPress.Subscribe(this, [scrollView](bool pressed) {
        // The pan tells fingers apart by their pointer, so a press or release without one is
        // dropped.
        if (const Pointer* pointer = Canvas::CurrentPointer()) scrollView->OnPress(pressed, *pointer);
    });
    area.OnDrag.Subscribe(this, [scrollView](Vector2) { scrollView->OnDrag(*Canvas::CurrentPointer()); });
}
