/*
 * Hands the HUD's component types to ComponentRegistry in three groups: the HUD with its panels
 * and controls, the widget sets, and the markers with the minimaps.
 */
#include "ui/hud/HudComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "menus/boosters/UIBoosterMiniIcons.h"
#include "ui/hud/UIHUDControls.h"
#include "ui/hud/UIHUDflags.h"
#include "ui/hud/UIHUDreadyGo.h"
#include "ui/hud/UILostConnectionPopup.h"
#include "ui/hud/UIPauseMenu.h"
#include "ui/hud/UIRacingHUD.h"
#include "ui/hud/sets/UIHUDwidgetBeatTheClock.h"
#include "ui/hud/sets/UIHUDwidgetCoinCollection.h"
#include "ui/hud/sets/UIHUDwidgetMultiplayer.h"
#include "ui/hud/sets/UIHUDwidgetPracticeLaps.h"
#include "ui/hud/sets/UIHUDwidgetQualifyTime.h"
#include "ui/hud/tags/MarkerManager.h"
#include "ui/hud/tags/MarkerUI.h"
#include "ui/minimap/MiniMap.h"
#include "ui/minimap/MiniMapHUD.h"

// A new component needs its header included above and its type added to one of these lists.
void RegisterHudComponents() {
    ComponentRegistry::Add<UIRacingHUD, UIHUDControls, UIHUDreadyGo, UIHUDflags, UIPauseMenu, UILostConnectionPopup,
                           UIBoosterMiniIcons>();
    // UIHUDwidgetConventional has no include of its own here; its declaration comes in through
    // another header.
    ComponentRegistry::Add<UIHUDwidgetConventional, UIHUDwidgetMultiplayer, UIHUDwidgetQualifyTime,
                           UIHUDwidgetCoinCollection, UIHUDwidgetBeatTheClock, UIHUDwidgetPracticeLaps>();
    ComponentRegistry::Add<MarkerManager, MarkerUI, MiniMap, MiniMapHUD>();
}
