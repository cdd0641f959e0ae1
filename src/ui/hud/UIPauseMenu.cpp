#include "ui/hud/UIPauseMenu.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "race/RaceManager.h"
#include "race/tutorial/Tutorial.h"
#include "ui/hud/UIRacingHUD.h"
#include "ui/overlay/UICommonElements.h"

void UIPauseMenu::Declare(Fields& fields) {
    fields.Require("headingLabel", headingLabel);
    fields.Require("backKey", backKey);
    fields.Require("menuKey", menuKey);
    fields.Require("keysOr", keysOr);
}

void UIPauseMenu::OnCreate() {
    backKeyBesideMenuKey = backKey->localPosition();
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
}

void UIPauseMenu::LateUpdate() {
    // The panel may have opened between two states that can pause, or a popup over it may have resumed the race.
    RaceManager::Instance().Pause();
}

void UIPauseMenu::OnBackKey() {
    UIRacingHUD::Instance()->OnResumeBtn();
}
