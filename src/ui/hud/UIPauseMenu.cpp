#include "ui/hud/UIPauseMenu.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "race/RaceManager.h"
#include "race/tutorial/Tutorial.h"
#include "ui/hud/UIHUDControls.h"
#include "ui/hud/UIRacingHUD.h"
#include "ui/overlay/UICommonElements.h"

void UIPauseMenu::Declare(Fields& fields) {
    fields.Require("headingLabel", headingLabel);
    fields.Require("backKey", backKey);
    fields.Require("menuKey", menuKey);
    fields.Require("keysOr", keysOr);
    fields.Require("pedalRow", pedalRow);
    fields.Require("keyRows", keyRows);
}

void UIPauseMenu::OnCreate() {
    backKeyBesideMenuKey = backKey->localPosition();
    for (const auto& row : keyRows) rowPlaces.push_back(row->localPosition());
}

void UIPauseMenu::OnEnable() {
    UImanager::Instance()->common->ShowNextBtn(false);
    const bool tutorial = Tutorial::active();
    headingLabel->SetText(tutorial ? "SKIP TUTORIAL?" : "PAUSED");

    menuKey->SetActive(!tutorial);
    keysOr->gameObject().SetActive(!tutorial);
    // Alone, the back key takes the middle of the keys' column, where the "or" stands between two.
    backKey->SetLocalPosition(tutorial ? Vector3{keysOr->localPosition().x, backKeyBesideMenuKey.y, 0.0f}
                                       : backKeyBesideMenuKey);
    ShowPedalRow(!UIRacingHUD::Instance()->controls->autoAccell);
}

void UIPauseMenu::ShowPedalRow(bool shown) {
    pedalRow->SetActive(shown);
    const auto pedals =
        std::ranges::find_if(keyRows, [this](const auto& row) { return row == &pedalRow->transform(); });
    if (pedals == keyRows.begin() || pedals == keyRows.end()) return;
    const auto pedalIndex = pedals - keyRows.begin();
    // Without the pedal row, the rows above and below close up over its place by half a row each.
    const float halfRow = (rowPlaces[pedalIndex - 1].y - rowPlaces[pedalIndex].y) / 2.0f;
    for (std::ptrdiff_t i = 0; i < std::ssize(keyRows); ++i) {
        const float shift = shown ? 0.0f : i < pedalIndex ? -halfRow : halfRow;
        keyRows[i]->SetLocalPosition(rowPlaces[i] + Vector3{0.0f, shift, 0.0f});
    }
}

void UIPauseMenu::LateUpdate() {
    // The panel may have opened between two states that can pause, or a popup over it may have resumed the race.
    RaceManager::Instance().Pause();
}

void UIPauseMenu::OnBackKey() {
    UIRacingHUD::Instance()->OnResumeBtn();
}
