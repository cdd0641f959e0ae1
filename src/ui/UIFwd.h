/*
 * Lets headers hold handles to interface classes without including their definitions. This avoids
 * a circle: UImanager.h reaches this header through UIsingletonAccess.h, while UImenu.h includes
 * UImanager.h. Code that calls a member needs the class's own header.
 */
#pragma once

// Forward declarations of the screens and the parts that they share.

class ShopMenu;
class UIAndroidQuitPopup;
class UIavatarController;
class UICommonElements;
class UICurrencyDisplay;
class UIinfoPopup;
class UILevelMapController;
class UILevelMapNode;
class UILevelMapPan;
class UImanager;
class UImenu;
class UIModeMenu;
class UIPlayerHelmet;
class UIPopupsContainer;
class UIPreRacePopup;
class UIRaceExitingScreen;
class UIRaceLoadingScreen;
class UIRacingHUD;
class UISettingsMenu;
class UIShopButton;
class UISingleplayerMenu;
class UIsingleplayerRaceResults;
class UIStarController;
class UIStarsDisplay;
class UIStartMenu;
class UITopLeftGroup;
class AskForReview;
class GameServicesPopup;
class UIRewardView;
