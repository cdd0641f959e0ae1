/*
 * Routes the back key to the race HUD's exit handler.
 */
#include "ui/hud/UILostConnectionPopup.h"

#include "ui/hud/UIRacingHUD.h"

void UILostConnectionPopup::OnBackKey() {
    UIRacingHUD::Instance()->OnExitBtn();
}
