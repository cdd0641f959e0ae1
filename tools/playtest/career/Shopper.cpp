/*
 * Spends a test profile's coins and gems by tapping the shop's own buttons until the next wanted
 * purchase is out of reach. The choice is worked out afresh from the catalogue and the profile
 * before each purchase, so a kart that has just been bought is followed by its own upgrades
 * without any stored plan. The shop is then turned to the chosen kart, and the profile is read
 * again after the taps. A purchase that did not happen throws, as the loop would otherwise choose
 * the same thing again.
 */
#include "playtest/career/Shopper.h"

#include <array>

#include "core/catalogue/GameData.h"
#include "core/profile/PlayerSettings.h"
#include "core/rounds/Round.h"
#include "menus/shop/ShopMenu.h"
#include "playtest/PlayedGame.h"
#include "ui/UImanager.h"

namespace {

// Indexed by the numeric value of a kart's generation, so the order here must follow that enum.
constexpr std::array GENERATION_BUTTONS{"OnBtn_karts_vintage", "OnBtn_karts_sprint", "OnBtn_karts_super"};
// Indexed by the position of an upgrade in `KartData::upgrades`, so both orders must agree.
constexpr std::array UPGRADE_BUTTONS{"OnEngineUpgrade", "OnTiresUpgrade", "OnChassisUpgrade"};

struct Purchase {
    std::shared_ptr<KartData> kart;
    std::optional<std::size_t> upgrade;  ///< none for the kart itself
};

bool IsOnSale(const KartData& kart) {
    // Compares addresses, not names: the specials must share their `KartData` objects with the
    // catalogue.
    return std::ranges::any_of(GameData::kartsOnSale(), [&](const auto& special) { return special.get() == &kart; });
}

bool CanBuy(const KartData& kart) {
    const PlayerSettings& profile = *PlayerSettings::Local();
    const int purse = kart.currency == CurrencyType::gems ? profile.gems() : profile.coins();
    // A blackout kart can be had only while it is among the specials; the other karts need no
    // special.
    return kart.Available() && (!kart.IsBlackout() || IsOnSale(kart)) && kart.GetCost() <= purse;
}

std::optional<std::size_t> CheapestUpgrade(const KartData& kart) {
    std::optional<std::size_t> cheapest;
    for (std::size_t i = 0; i < kart.upgrades.size(); ++i) {
        if (kart.upgrades[i].Maxed()) continue;
        // The strict comparison keeps the first of equals: costs of 300, 200 and 200 give index 1.
        if (!cheapest || kart.upgrades[i].Cost() < kart.upgrades[*cheapest].Cost()) cheapest = i;
    }
    return cheapest;
}

/// Nothing while the next thing on the list is out of reach.
std::optional<Purchase> NextPurchase(const Round& round) {
    for (const std::shared_ptr<KartData>& kart : GameData::KartsOf(round.generation)) {
        if (kart->kartClass != KartClassRacedIn(round.kartClass)) continue;
        // The first kart not yet owned ends the search, even when it cannot be bought, so a later
        // and cheaper kart is never bought ahead of it.
        if (!kart->Purchased()) return CanBuy(*kart) ? std::optional(Purchase{kart}) : std::nullopt;
        const std::optional<std::size_t> upgrade = CheapestUpgrade(*kart);
        if (!upgrade) continue;
        // Stops instead of looking at later karts, so coins are saved for this upgrade. Upgrades
        // are weighed against coins alone, whatever currency the kart was sold for.
        if (kart->upgrades[*upgrade].Cost() > PlayerSettings::Local()->coins()) break;
        return Purchase{kart, upgrade};
    }
    return std::nullopt;
}

int Wealth() {
    // The sum falls whichever currency pays, so one comparison detects a payment in either.
    return PlayerSettings::Local()->coins() + PlayerSettings::Local()->gems();
}

}  // namespace

std::vector<std::string> Shopper::ShopFor(const Round& round) {
    std::vector<std::string> bought;
    if (!NextPurchase(round)) return bought;

    game.Tap("OnShopBtn");
    // Opening a tab renews the daily specials, which may change what is within reach.
    game.Tap("OnKartsBtn");
    while (const std::optional<Purchase> purchase = NextPurchase(round)) {
        const KartData& kart = *purchase->kart;
        Display(kart);
        const int before = Wealth();
        if (purchase->upgrade) {
            // The first tap only asks the price.
            game.Tap(UPGRADE_BUTTONS.at(*purchase->upgrade));
            // Taps again only if nothing has been spent yet; otherwise a first tap that did buy
            // would be followed by a second purchase.
            if (Wealth() == before) game.Tap(UPGRADE_BUTTONS.at(*purchase->upgrade));
            if (Wealth() == before) throw PlaytestFailure("the shop did not upgrade " + kart.name);
            bought.push_back(kart.name + " " + kart.upgrades[*purchase->upgrade].name);
        } else {
            game.Tap("OnChooseItemBtn");
            if (!kart.Purchased()) throw PlaytestFailure("the shop did not sell " + kart.name);
            // A kart that became owned without any payment is left out of the list.
            if (Wealth() < before) bought.push_back(kart.name);
        }
    }
    game.Tap("OnBackBtn");
    return bought;
}

void Shopper::Display(const KartData& kart) {
    const ShopMenu& shop = *UImanager::Instance()->shopMenu;
    const auto isDisplayed = [&] { return shop.DisplayedKart().get() == &kart; };
    if (isDisplayed()) return;

    // A kart that has just been bought stays among the specials only until the next tab is opened.
    if (IsOnSale(kart) && !kart.Purchased()) {
        game.Tap("OnOnSaleBtn");
    } else {
        game.Tap("OnKartsBtn");
        game.Tap(GENERATION_BUTTONS.at(static_cast<std::size_t>(kart.generation)));
    }
    for (int turned = 0; !isDisplayed(); ++turned) {
        // Gives up after one full turn: with 4 items, the fourth tap is the last, and the kart
        // must be showing by then.
        if (turned == shop.totalItems()) throw PlaytestFailure("the shop does not show " + kart.name);
        game.Tap("OnNextItemBtn");
    }
}
