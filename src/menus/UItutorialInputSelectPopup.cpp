/*
 * Stores the chosen steering scheme and applies it to the race in progress. The pause hangs on the
 * popup's own visibility: OnEnable pauses the race, and hiding the popup in SetControls lets
 * OnDisable resume it.
 */
#include "menus/UItutorialInputSelectPopup.h"

#include "core/profile/PlayerSettings.h"
#include "core/save/GameSaver.h"
#include "engine/assets/Fields.h"
#include "karts/control/VehicleController.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/RaceManager.h"
#include "ui/UImanager.h"
#include "ui/hud/UIRacingHUD.h"

namespace {

void RefreshKartControls() {
    const auto& player = RaceManager::Instance().LocalPlayer;
    // There may be no kart yet, and then the stored setting is all that changes.
    if (!player || !player->Vehicle()) return;
    const auto controller = player->Vehicle()->GetComponent<VehicleController>();
    if (controller) controller->RefreshInputControls();
}

}  // namespace

void UItutorialInputSelectPopup::Declare(Fields& fields) {
    fields.Handler("OnTiltButton", [this] { SetControls(ControlScheme::Tilt); });
    fields.Handler("OnTouchButton", [this] { SetControls(ControlScheme::Touch); });
}

void UItutorialInputSelectPopup::SetControls(ControlScheme controlType) {
    gameObject().SetActive(false);
    // Stored before the HUD and the kart are refreshed, as neither call is handed the scheme.
    profile().panel.controlsState = controlType;
    UI().racingHUD->RefreshControls();
    GameSaver::SoftSave();
    RefreshKartControls();
}

void UItutorialInputSelectPopup::OnEnable() {
    RaceManager::Instance().Pause();
}

void UItutorialInputSelectPopup::OnDisable() {
    RaceManager::Instance().Unpause();
}
