#pragma once

#include <vector>

#include "engine/widgets/WidgetsFwd.h"
#include "race/RaceFwd.h"
#include "track/TrackFwd.h"
#include "ui/UImenu.h"

class MarkerUI;
class MiniMapHUD;
class PlayerInputLocal;
class UIBoosterMiniIcons;
class UIHUDControls;
class UIHUDflags;
class UIHUDreadyGo;
class UIHUDWidgetSet;

/// The menu shown while a race runs. Race code tells it what happens, and it passes that on to its displays.
/// It also owns the pause.
class UIRacingHUD : public UImenu {
public:
    /// The UI root's; empty where there is none.
    [[nodiscard]] static Handle<UIRacingHUD> Instance();

    void Declare(Fields& fields) override;
    void Open() override;
    void Close(bool playTransition) override;

    /// That of the current round's mode; empty before the first race.
    [[nodiscard]] Handle<UIHUDWidgetSet> widgetSet() const;

    // What happens in the race.

    void OnVehiclesCreated();
    /// An automatic countdown keeps its own time; the other kind shows what `SetCountdownTimeRemaining` says.
    void OnCountdownBegin(bool autoCountdown);
    void SetCountdownTimeRemaining(float timeInSeconds);
    void OnLocalPlayerStartRace();
    void OnLocalPlayerCompleteLap();
    void OnLocalPlayerBeginFinalLap();
    void OnLocalPlayerPickupItem(const TrackItemInfo& itemInfo);
    void OnLocalPlayerPickupPowerUp();
    void OnLocalPlayerUsePowerUp(const PowerupBase& powerUp);
    void OnWrongWay(bool state);
    void OnPlayerCrossedFinishline();
    void OnRacerFinishedRace();
    void OpenLostConnectionPopup();

    // The name tags of an online race.

    void SetupMarkers(const RacerList& racers);
    void ShowMarkers();
    void HideMarkers();
    void DestroyMarkers();

    // The controls.

    /// Writes what the player is pressing into the kart's input.
    void UpdateInput(PlayerInputLocal& input);
    /// Shows the layout of the player's control scheme.
    void RefreshControls();
    /// Null hides the action button.
    void SetActionBtn(const PowerupBase* powerUp);

    // The pause.

    /// Nothing once the player is over the line.
    void Pause();
    void Unpause();
    void OnBackButton();
    void OnResumeBtn();
    void OnExitBtn();

    Handle<GameObject> pauseMenu;
    Handle<GameObject> LostConnectionPopup;
    std::vector<Handle<UIHUDWidgetSet>> widgetSets;  ///< by `Round::Mode`
    Handle<UIHUDControls> controls;
    Handle<GameObject> actionBtn;
    Handle<Sprite> actionBtnItemSprite;
    Handle<GameObject> wrongWayIcon;
    Handle<UIHUDreadyGo> readyGo;
    Handle<UIHUDflags> flags;
    Handle<UIBoosterMiniIcons> miniBoosterIcons;
    Handle<MiniMapHUD> miniMapHUD;   ///< may be empty
    Handle<Transform> markersGroup;  ///< where the other drivers' name tags go

private:
    void OnCreate() override;

    /// Empty unless the current set has a racer to show.
    [[nodiscard]] Handle<UIHUDWidgetSet> OpenWidgetSet() const;
    void BindBackButton();
    void ShowPauseButton(bool shown);
    void FlyCoinFrom(Vector3 worldPosition);

    std::vector<Handle<MarkerUI>> markers;
};
