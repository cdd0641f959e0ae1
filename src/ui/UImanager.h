#pragma once

#include "online/OnlineFwd.h"
#include "race/RaceFwd.h"
#include "ui/ButtonSlot.h"
#include "ui/UIsingletonAccess.h"

class Camera;

/// The root of the interface, kept for the whole run. It holds every screen, leads the overlay's buttons and the back
/// key to the screen in front, and keeps the interface on top of whichever camera is filming.
class UImanager : public UIsingletonAccess {
public:
    enum class State {
        none = -1,
        startMenu,
        shop,
        modeMenu,
        racingHUD,
        singleplayerResults,
        multiplayerResults,
        multiplayerPodium,
    };

    /// Empty when the start-up scene has no interface.
    [[nodiscard]] static const Handle<UImanager>& Instance();

    void Declare(Fields& fields) override;

    /// Once, when the menus have first loaded. Ends on the start menu.
    void Init();
    /// The race HUD is not opened this way: it comes and goes with the race scene.
    void OpenMenu(State nextState);
    void ApplyOverlayCamTo(const Handle<Camera>& baseCam) const;

    void OnBackBtn() const { OnBackButton.Invoke(); }
    void OnNextBtn() const { OnNextButton.Invoke(); }
    void OnShopBtn() const { OnShopButton.Invoke(); }
    void ClearButtonSlots();

    /// Fades the HUD out and brings the results.
    void OnPostRace();
    void OnPlayerCrossedFinishline() const;
    void OnLostConnection() const;
    void RefreshMultiplayerResults(const RacerList& racers) const;

    State state = State::none;  ///< the menu last opened
    ButtonSlot OnBackButton, OnNextButton, OnShopButton;

    Handle<Camera> NGUICam;
    Handle<UICommonElements> common;
    Handle<UIStartMenu> startMenu;
    Handle<ShopMenu> shopMenu;
    Handle<UIModeMenu> modeMenu;
    Handle<UIRacingHUD> racingHUD;
    Handle<UIsingleplayerRaceResults> singleplayerRaceResults;
    Handle<UITrophyScreen> trophyScreen;
    Handle<UImultiplayerRaceResults> multiplayerRaceResults;
    Handle<UImultiplayerPodium> multiplayerPodium;
    Handle<UIRaceLoadingScreen> RaceLoadingScreen;
    Handle<UIRaceExitingScreen> LoadingScreen;
    Handle<UISettingsMenu> settingsMenu;
    Handle<UIPopupsContainer> popups;

private:
    void OnCreate() override;
    void Update() override;

    void OnMenuKey() const;
};
