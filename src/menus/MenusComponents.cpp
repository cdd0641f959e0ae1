/*
 * Lists the component classes of the menus for ComponentRegistry::Add, in groups that follow the
 * screens they serve.
 */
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
#include "menus/boosters/UIBoosterPopup.h"
#include "menus/boosters/UIBoosterSkipRoundPopup.h"
#include "menus/boosters/UIBoosterWidget.h"
#include "menus/boosters/UIBoostersController.h"
#include "menus/boosters/UIskipRoundButton.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "menus/currency/UIGemConvertPopup.h"
#include "menus/friends/UISocialSidebar.h"
#include "menus/friends/UIlevelMapPlayerPortraits.h"
#include "menus/friends/UIplayerPortrait.h"
#include "menus/friends/UIsocialSidebarItem.h"
#include "menus/map/UILevelMapController.h"
#include "menus/map/UILevelMapDriverRTT.h"
#include "menus/map/UILevelMapExhibitionRound.h"
#include "menus/map/UILevelMapPainting.h"
#include "menus/map/UILevelMapPan.h"
#include "menus/map/UIPanDraggable.h"
#include "menus/podium/FaceCamera.h"
#include "menus/podium/TrophyCamera.h"
#include "menus/podium/TrophySceneManager.h"

// Add takes the classes as template arguments, so a new component needs its header included above
// as well as its name in one of these lists.
void RegisterMenusComponents() {
    using ComponentRegistry::Add;
    Add<UIStartMenu, UIAndroidQuitPopup, UISettingsMenu, UICheatMenu, UItutorialInputSelectPopup>();
    Add<UIModeMenu, UISingleplayerMenu, ModeMenuBaseCam>();
    Add<UICurrencyDisplay, UIGemConvertPopup>();
    // The class names are written just as they are declared, and the case after "UI" varies:
    // UIskipRoundButton stands next to UIBoosterPopup.
    Add<UIBoostersController, UIBoosterWidget, UIskipRoundButton, UIBoosterPopup, UIBoosterSkipRoundPopup>();
    Add<UISocialSidebar, UIsocialSidebarItem, UIlevelMapPlayerPortraits, UIplayerPortrait>();
    Add<TrophySceneManager, TrophyCamera, FaceCamera>();
    // UILevelMapNode here, and UILevelMapDriver below, have no include of their own name; their
    // declarations arrive through the other headers, so removing one that looks unneeded can break
    // this list.
    Add<UILevelMapController, UILevelMapNode, UILevelMapExhibitionRound, UILevelMapPainting>();
    Add<UILevelMapPan, UIPanDraggable, UILevelMapDriver, UILevelMapDriverRTT>();
}
