/*
 * Offers the player's whole gem balance for coins at a fixed rate and carries the trade out once
 * per opening. Open fixes and shows the offer. The buy button spends the gems and gifts the coins,
 * then a routine holds the popup until the counter has finished or a time limit passes.
 */
#include "menus/currency/UIGemConvertPopup.h"

#include <algorithm>
#include <limits>

#include "core/profile/PlayerSettings.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "menus/currency/UIBuyCurrencyMenu.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "ui/UImanager.h"
#include "ui/overlay/UICommonElements.h"

namespace {

constexpr double LONGEST_WAIT_SECONDS = 8.0;

// Multiplies in 64 bits and caps at the int maximum: 10 gems give 1500 coins, while 14,316,558
// gems would make 2,147,483,700 and give 2,147,483,647.
int CoinsFor(long long gems) {
    return static_cast<int>(
        std::min<long long>(gems * UIGemConvertPopup::coinsPerGem, std::numeric_limits<int>::max()));
}

}  // namespace

void UIGemConvertPopup::Declare(Fields& fields) {
    SlidingPopup::Declare(fields);
    fields.Require("flyingCoinStart", flyingCoinStart);
    fields.Require("button", button);
    fields.Require("gemsLabel", gemsLabel);
    fields.Require("coinsLabel", coinsLabel);
    fields.Handler("OnBuyBtn", [this] { OnBuyBtn(); });
}

void UIGemConvertPopup::Open() {
    // A wait left from an earlier conversion would otherwise close the popup that is opening now.
    StopAllRoutines();
    numGems = profile().gems();
    numCoins = CoinsFor(numGems);
    gemsLabel->SetText(Text::WithThousands(numGems));
    coinsLabel->SetText(Text::WithThousands(numCoins));
    button->SetActive(true);
    SlideIn();
}

void UIGemConvertPopup::OnBuyBtn() {
    // The hidden button marks the trade as done, so a second press or the close button does not
    // gift numCoins again.
    if (!button->activeSelf()) return;
    button->SetActive(false);
    profile().SetGems(0);
    UIBuyCurrencyMenu::GiftCoins(numCoins, flyingCoinStart->position());
    GameSaver::allowCloudSaving = true;
    GameSaver::SoftSave();
    StartRoutine(CloseOnAnimComplete());
}

Routine UIGemConvertPopup::CloseOnAnimComplete() {
    const double deadline = Time::time() + LONGEST_WAIT_SECONDS;
    while (UI().common->currencyDisplay->IsAnimating() && Time::time() < deadline) co_await NextFrame{};
    Close();
}
