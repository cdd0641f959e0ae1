/*
 * Credits the player at once and leaves the counter to catch up, by animating from the amount that
 * it showed before the gift.
 */
#include "menus/currency/UIBuyCurrencyMenu.h"

#include "core/profile/PlayerSettings.h"
#include "menus/currency/UICurrencyDisplay.h"
#include "ui/UImanager.h"
#include "ui/overlay/UICommonElements.h"

namespace UIBuyCurrencyMenu {
namespace {

UICurrencyDisplay& counter() {
    return *UImanager::Instance()->common->currencyDisplay;
}

}  // namespace

void GiftCoins(int amount, Vector3 fromPos) {
    // Read before the balance changes, or the count could start from the new amount and have
    // nothing to add.
    const int shown = counter().coinsDisplayed();
    PlayerSettings::Local()->AddCoins(amount, /*allowCoinDoubler=*/true);
    counter().AddCurrencyAnim(shown, fromPos, CurrencyType::coins);
}

void GiftGems(int amount, Vector3 fromPos) {
    const int shown = counter().gemsDisplayed();
    PlayerSettings::Local()->AddGems(amount);
    counter().AddCurrencyAnim(shown, fromPos, CurrencyType::gems);
}

}  // namespace UIBuyCurrencyMenu
