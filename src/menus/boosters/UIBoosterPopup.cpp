/*
 * Shows one booster's pack and price, and carries out the purchase. Open keeps the booster until
 * the popup has slid out, and a successful Buy leads to stocking, activating, saving and the
 * widget's animation before the popup closes. A failed Buy leaves everything as it was, with the
 * popup still open.
 */
#include "menus/boosters/UIBoosterPopup.h"

#include "core/catalogue/Booster.h"
#include "core/save/GameSaver.h"
#include "core/util/EnumExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/UIModeMenu.h"
#include "menus/boosters/UIBoostersController.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "race/tutorial/Tutorial.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/screens/UIPreRacePopup.h"

void UIBoosterPopup::Declare(Fields& fields) {
    SlidingPopup::Declare(fields);
    fields.Require("headingLabel", headingLabel);
    fields.Require("boosterIconSprite", boosterIconSprite);
    fields.Require("quantityLabel", quantityLabel);
    fields.Require("descriptionLabel", descriptionLabel);
    fields.Require("buyBtn", buyBtn);
    fields.Require("priceLabel", priceLabel);
    fields.Require("currencySprite", currencySprite);
    fields.Handler("OnBuyBtn", [this] { OnBuyBtn(); });
}

void UIBoosterPopup::Open(std::shared_ptr<Booster> newBooster) {
    booster = std::move(newBooster);
    headingLabel->SetText(Text::ToUpper(EnumExtensions::GetDisplayName(booster->type)));
    boosterIconSprite->image = booster->iconSprite;
    quantityLabel->SetText(std::to_string(booster->amountPerPurchase));
    descriptionLabel->SetText(Text::ToUpper(booster->description));
    priceLabel->SetText(Text::WithThousands(booster->price));
    currencySprite->image = UI().common->currencyDisplay->GetCurrencySprite(booster->currency);
    // The last purchase left the button disabled.
    buyBtn->SetEnabled(true);
    SlideIn();
}

void UIBoosterPopup::OnBuyBtn() {
    if (booster && booster->Buy()) OnSuccessfulPurchase();
}

void UIBoosterPopup::OnSuccessfulPurchase() {
    // Stops a second tap from buying again while the popup slides out.
    buyBtn->SetEnabled(false);
    // A stock of 1 and a pack of 3 make 4. The stock is raised before the booster is activated and
    // the game saved.
    booster->quantity += booster->amountPerPurchase;
    booster->Activate();
    GameSaver::SoftSave();
    UI().modeMenu->preRace->boosters->PostPurchaseAnim(*booster);
    Close();
}

void UIBoosterPopup::OnCloseBtn() {
    // The tutorial turns a close into a purchase, so the popup closes there only if Buy succeeds.
    Tutorial::active() ? OnBuyBtn() : Close();
}
