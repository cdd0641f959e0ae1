#include "engine/widgets/WidgetComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Stretch.h"
#include "engine/widgets/WidgetAnimation.h"

void RegisterWidgetComponents() {
    ComponentRegistry::Add<Anchor, Button, Canvas, Grid, Label, Panel, ProgressBar, Sprite, Stretch, TouchArea, Widget,
                           WidgetAnimation>();
}
