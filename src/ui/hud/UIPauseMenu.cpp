#include "ui/hud/UIPauseMenu.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "race/RaceManager.h"
#include "race/tutorial/Tutorial.h"
#include "ui/hud/UIRacingHUD.h"
#include "ui/overlay/UICommonElements.h"

void UIPauseMenu::Declare(Fields& fields) {
    fields.Require("headingLabel", headingLabel);
}

void UIPauseMenu::OnEnable() {
    UImanager::Instance()->common->ShowNextBtn(false);
    headingLabel->SetText(Tutorial::active() ? "SKIP TUTORIAL?" : "PAUSED");
}

void UIPauseMenu::LateUpdate() {
    // The panel may have opened between two states that can pause, or a popup over it may have resumed the race.
    RaceManager::Instance().Pause();
}

void UIPauseMenu::OnBackKey() {
    UIRacingHUD::Instance()->OnResumeBtn();
}
