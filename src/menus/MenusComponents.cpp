#include "menus/MenusComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "menus/ModeMenuBaseCam.h"
#include "menus/UIAndroidQuitPopup.h"
#include "menus/UICheatMenu.h"
#include "menus/UIModeMenu.h"
#include "menus/UISettingsMenu.h"
#include "menus/UISingleplayerMenu.h"
#include "menus/UIStartMenu.h"
#include "menus/UItutorialInputSelectPopup.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "menus/map/UILevelMapController.h"
#include "menus/map/UILevelMapDriverRTT.h"
#include "menus/map/UILevelMapExhibitionRound.h"
#include "menus/map/UILevelMapPainting.h"
#include "menus/map/UILevelMapPan.h"
#include "menus/map/UIPanDraggable.h"

void RegisterMenusComponents() {
    using ComponentRegistry::Add;
    Add<UIStartMenu, UIAndroidQuitPopup, UISettingsMenu, UICheatMenu, UItutorialInputSelectPopup>();
    Add<UIModeMenu, UISingleplayerMenu, ModeMenuBaseCam>();
    Add<UICurrencyDisplay>();
    Add<UILevelMapController, UILevelMapNode, UILevelMapExhibitionRound, UILevelMapPainting>();
    Add<UILevelMapPan, UIPanDraggable, UILevelMapDriver, UILevelMapDriverRTT>();
}
