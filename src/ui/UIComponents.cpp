/*
 * Registers interface component types with the component registry, all in one call. The menus, the
 * racing HUD and the multiplayer results that UImanager holds are not among them, so this call
 * does not cover the whole interface.
 */
#include "ui/UIComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/UImanager.h"
#include "ui/behaviours/LayoutElem_AspectRatioFitter.h"
#include "ui/behaviours/ScaleByScreenRatio.h"
#include "ui/behaviours/UI2DSpriteSequence.h"
#include "ui/behaviours/UIBlinkInit.h"
#include "ui/behaviours/UIGridRepositionOnEnable.h"
#include "ui/behaviours/UIRacerResult.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/overlay/UIPlayerHelmet.h"
#include "ui/overlay/UIStarsDisplay.h"
#include "ui/overlay/UITopLeftGroup.h"
#include "ui/popups/UIPopupsContainer.h"
#include "ui/popups/UIavatarController.h"
#include "ui/popups/UIinfoPopup.h"
#include "ui/screens/UIPreRacePopup.h"
#include "ui/screens/UIRaceExitingScreen.h"
#include "ui/screens/UIRaceLoadingScreen.h"
#include "ui/screens/UIRewardView.h"
#include "ui/screens/UIStarController.h"
#include "ui/screens/UITrophyScreen.h"
#include "ui/screens/UIsingleplayerRaceResults.h"

void RegisterUIComponents() {
    using ComponentRegistry::Add;
    Add<UImanager>();
    // The groups follow the folders of the includes above, starting here with `behaviours`, then
    // `overlay`, `popups` and `screens`.
    Add<LayoutElem_AspectRatioFitter, ScaleByScreenRatio>();
    Add<UI2DSpriteSequence, UIBlinkInit, UIGridRepositionOnEnable, UIRacerResult>();
    Add<UICommonElements, UIPlayerHelmet, UIStarsDisplay, UITopLeftGroup>();
    Add<UIPopupsContainer, UIavatarController, UIinfoPopup>();
    // UIPreRacePopup stands here and not with the popups because its header lies in `screens`.
    Add<UIPreRacePopup, UIRaceExitingScreen, UIRaceLoadingScreen, UIStarController, UIsingleplayerRaceResults>();
    Add<UIRewardView, UITrophyScreen>();
}
