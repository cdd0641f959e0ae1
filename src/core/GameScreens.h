#pragma once

/// What the game manager asks of the interface as it moves between scenes. Each does nothing without a UI root.
namespace GameScreens {

/// Ends on the start menu.
void Init();

/// Brings the overlay and the map up to date with the profile, on entering the menus.
void RefreshMenus();
void RefreshCurrency();
void RefreshLevelMap();
/// Brings what the menus show of the career up to date with a profile that has just been replaced.
void RefreshCareer();
void RefreshBoosterIcons();

void OpenPostRaceMenu(bool multiplayer);
void OpenShopAfterTutorialRace();

/// These two close without transitions, behind the loading and exiting screens.
void CloseMenusForRace();
void CloseRaceScreens(bool multiplayer);

void OpenRaceHud();

}  // namespace GameScreens
