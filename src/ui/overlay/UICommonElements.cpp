/*
 * Switches the shared controls above the menus on and off, mostly by passing each request on to
 * the control concerned. Init puts them into their starting state and has to run before menus ask
 * for what they need.
 */
#include "ui/overlay/UICommonElements.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "menus/boosters/UIBoosterPopup.h"
#include "menus/boosters/UIBoosterSkipRoundPopup.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "menus/friends/UISocialSidebar.h"
#include "menus/shop/UIShopButton.h"
#include "ui/overlay/UITopLeftGroup.h"

void UICommonElements::Declare(Fields& fields) {
    fields.Require("nextBtnContainer", nextBtnContainer);
    fields.Require("nextButton", nextButton);
    fields.Require("shopButton", shopButton);
    fields.Require("currencyContainer", currencyContainer);
    fields.Require("currencyDisplay", currencyDisplay);
    fields.Require("topLeftGroup", topLeftGroup);
    fields.Require("socialSidebar", socialSidebar);
    fields.Require("boosterPopup", boosterPopup);
    fields.Require("skipRoundPopup", skipRoundPopup);
}

// The object and the currency container are activated before the parts are initialised. Both
// popups start hidden.
void UICommonElements::Init() {
    gameObject().SetActive(true);
    currencyContainer->SetActive(true);
    currencyDisplay->Init();
    topLeftGroup->Init();
    socialSidebar->Init();
    boosterPopup->gameObject().SetActive(false);
    skipRoundPopup->gameObject().SetActive(false);
}

void UICommonElements::ShowNextBtn(bool state) {
    // Happens when hiding too, so a button disabled earlier is clickable the next time it appears.
    nextButton->SetEnabled(true);
    nextBtnContainer->SetActive(state);
}

// Only the display opens or closes. Its container stays active from Init on.
void UICommonElements::ShowCashDisplay(bool state) {
    if (state) {
        currencyDisplay->Open();
    } else {
        currencyDisplay->Close(true);
    }
}

void UICommonElements::ShowShopBtn(bool state) {
    shopButton->SetActive(state);
}

// The pitch stays until the next call, as nothing here resets it.
void UICommonElements::SetNextBtnSoundPitch(float pitch) {
    nextButton->soundPitch = pitch;
}
