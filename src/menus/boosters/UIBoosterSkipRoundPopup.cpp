/*
 * Offers to skip the current round for the booster's price. Once the coins are spent, the purchase
 * is stocked and saved, the popup closes, and the mode menu is taken a step back before the level
 * map skips the round.
 */
#include "menus/boosters/UIBoosterSkipRoundPopup.h"

#include "core/GameManager.h"
#include "core/catalogue/Booster.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "menus/UIModeMenu.h"
#include "menus/map/UILevelMapController.h"

void UIBoosterSkipRoundPopup::Declare(Fields& fields) {
    SlidingPopup::Declare(fields);
    fields.Require("costLabel", costLabel);
    fields.Require("descriptionLabel", descriptionLabel);
    fields.Handler("OnOkBtn", [this] { OnOkBtn(); });
}

void UIBoosterSkipRoundPopup::Open(std::shared_ptr<Booster> newBooster) {
    booster = std::move(newBooster);
    costLabel->SetText(Text::WithThousands(booster->price));
    descriptionLabel->SetText("SKIP " + game().roundPrefix + "?");
    SlideIn();
}

void UIBoosterSkipRoundPopup::OnOkBtn() {
    // The null check comes first, so a tap after the popup has slid out spends nothing.
    if (booster && profile().TrySpend(booster->price, CurrencyType::coins)) OnSuccessfulPurchase();
}

void UIBoosterSkipRoundPopup::OnSuccessfulPurchase() {
    booster->quantity += booster->amountPerPurchase;
    GameSaver::SoftSave();
    Close();
    UI().modeMenu->OnBackButton();
    UI().modeMenu->singleplayerMenu->levelMap->SkipRound();
}
