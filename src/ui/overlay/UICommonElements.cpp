#include "ui/overlay/UICommonElements.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "menus/shop/UIShopButton.h"
#include "ui/overlay/UITopLeftGroup.h"

void UICommonElements::Declare(Fields& fields) {
    fields.Require("nextBtnContainer", nextBtnContainer);
    fields.Require("nextButton", nextButton);
    fields.Require("shopButton", shopButton);
    fields.Require("currencyContainer", currencyContainer);
    fields.Require("currencyDisplay", currencyDisplay);
    fields.Require("topLeftGroup", topLeftGroup);
}

void UICommonElements::Init() {
    gameObject().SetActive(true);
    currencyContainer->SetActive(true);
    currencyDisplay->Init();
    topLeftGroup->Init();
}

void UICommonElements::ShowNextBtn(bool state) {
    nextButton->SetEnabled(true);
    nextBtnContainer->SetActive(state);
}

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

void UICommonElements::SetNextBtnSoundPitch(float pitch) {
    nextButton->soundPitch = pitch;
}
