/*
 * Hands the interface's component types to ComponentRegistry in a single call, so a new one
 * belongs in this list. Widget is among them, being usable as a plain container; its base
 * CanvasElement is not.
 */
#include "engine/widgets/WidgetComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetAnimation.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/Stretch.h"

void RegisterWidgetComponents() {
    ComponentRegistry::Add<Anchor, Button, Canvas, Grid, Label, Panel, ProgressBar, Sprite, Stretch, TouchArea, Widget,
                           WidgetAnimation>();
}
