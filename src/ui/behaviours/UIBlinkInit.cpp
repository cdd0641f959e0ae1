/*
 * Restores full alpha and rewinds the widget's animation on each enable.
 */
#include "ui/behaviours/UIBlinkInit.h"

#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetAnimation.h"

void UIBlinkInit::OnEnable() {
    GetComponent<Widget>()->SetAlpha(1.0f);
    GetComponent<WidgetAnimation>()->Rewind();
}
