/*
 * Works out what the shop displays from the open tab, the remembered places and the catalogue. The
 * lists are built anew at each call, so a purchase or a new sale shows in them at once, while the
 * stored places stay as they were and are clamped when read. The Displayed methods turn a place
 * into an item, and the questions about that item, as well as equipping it, build on them. What
 * counts as equipped comes from the player's profile.
 */
#include "menus/shop/ShopManager.h"

#include <array>

#include "core/catalogue/GameData.h"
#include "core/profile/PlayerSettings.h"
#include "menus/friends/UISocialSidebar.h"
#include "ui/overlay/UICommonElements.h"
#include "ui/overlay/UITopLeftGroup.h"

namespace {

template <class Item>
using List = std::vector<std::shared_ptr<Item>>;

/// What is offered and not on sale, in catalogue order but with the silhouettes last.
template <class Item>
List<Item> OnTheShelf(List<Item> items, const List<Item>& onSale) {
    std::erase_if(items, [&](const auto& item) {
        return item->mode == ShopItem::Mode::Unavailable || ListExtensions::Contains(onSale, item);
    });
    // An owned item stands with the normal ones however it would otherwise be displayed. Buying a
    // silhouette therefore moves it forward in the list, which is what KeepOnDisplay has to
    // follow.
    std::ranges::stable_partition(items,
                                  [](const auto& item) { return item->DisplayedLikeNormal() || item->Purchased(); });
    return items;
}

template <class Item>
List<Item> SpecialsFirst(List<Item> items, List<Item> onSale) {
    // With [a, b, c] in the catalogue and [c] on sale, the result is [c, a, b]. Both lists are
    // copies, so the catalogue keeps its order. Items on sale skip the filter and are listed
    // whatever their mode.
    std::ranges::move(OnTheShelf(std::move(items), onSale), std::back_inserter(onSale));
    return onSale;
}

template <class Item>
std::shared_ptr<Item> Nearest(const List<Item>& items, int place) {
    // Place 7 in a list of five gives index 4. The empty case is handled first because clamp must
    // not be given an upper bound of -1 below a lower bound of 0.
    return items.empty() ? nullptr : items[std::clamp(place, 0, static_cast<int>(items.size()) - 1)];
}

/// 0 for an item that is not in the list.
template <class Item>
int PlaceOf(const std::shared_ptr<Item>& item, const List<Item>& items) {
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

bool CanBuyAPip(const std::vector<Upgrade>& upgrades, int coins) {
    // One upgrade that is not maxed is enough, and a cost equal to the coins counts as affordable.
    return std::ranges::any_of(upgrades, [coins](const Upgrade& one) { return !one.Maxed() && one.Cost() <= coins; });
}

}  // namespace

void ShopManager::SetCosmeticCategoryId(int id) {
    const int last = static_cast<int>(GameData::cosmetics().size()) - 1;
    cosmeticCategoryId_ = static_cast<CosmeticData::CosmeticType>(std::clamp(id, 0, last));
    // One place serves all the categories, so the old one would point at an unrelated item of the
    // new category.
    cosmeticId = 0;
}

const CosmeticCategoryData& ShopManager::SelectedCategory() const {
    return GameData::cosmetics().at(static_cast<std::size_t>(cosmeticCategoryId_));
}

int ShopManager::currentItemId() const {
    // The order is that of MenuType, as the state is the index. A new tab needs an entry here and
    // in SetCurrentItemId.
    const std::array places{driverId, kartId(), cosmeticId, onSaleId};
    // A list may have shrunk since it was last browsed.
    return std::min(places.at(static_cast<std::size_t>(state)), std::max(totalItems() - 1, 0));
}

void ShopManager::SetCurrentItemId(int id) {
    const std::array places{&driverId, &kartId(), &cosmeticId, &onSaleId};
    // In a list of five, 5 becomes 0 and -1 becomes 4. In an empty list last is 0, so the place
    // ends at 0.
    const int last = std::max(totalItems() - 1, 0);
    *places.at(static_cast<std::size_t>(state)) = id > last ? 0 : (id < 0 ? last : id);
}

int ShopManager::totalItems() const {
    if (state == MenuType::Drivers) return static_cast<int>(GetAvailableDrivers().size());
    if (state == MenuType::Customize) return static_cast<int>(GetAvailableCosmetics().size());
    return static_cast<int>(GetAvailableKarts().size());
}

List<DriverData> ShopManager::GetAvailableDrivers() {
    List<DriverData> drivers = GameData::drivers();
    std::erase_if(drivers, [](const auto& driver) { return driver->driverType != DriverData::DriverType::Player; });
    return SpecialsFirst(std::move(drivers), GameData::driversOnSale());
}

List<CosmeticData> ShopManager::GetAvailableCosmetics() const {
    return SpecialsFirst(SelectedCategory().items, SelectedCategory().GetAllItemsOnSale());
}

List<KartData> ShopManager::GetAvailableKarts() const {
    // Only the on-sale tab gets this list. The Drivers and Customize tabs get the shelf of the
    // selected generation, and so still have a kart to show.
    if (state == MenuType::OnSale) return GameData::kartsOnSale();
    return OnTheShelf(GameData::KartsOf(selectedKartGeneration), GameData::kartsOnSale());
}

std::shared_ptr<DriverData> ShopManager::DisplayedDriver() const {
    return Nearest(GetAvailableDrivers(), driverId);
}

std::shared_ptr<KartData> ShopManager::DisplayedKart() const {
    auto kart = Nearest(GetAvailableKarts(), state == MenuType::OnSale ? onSaleId : kartId());
    // The method is const, but the kart is the catalogue's shared record, so the mark outlasts
    // this call. Methods that merely ask about the displayed kart set it too.
    if (kart) kart->viewedByPlayer = true;
    return kart;
}

std::shared_ptr<CosmeticData> ShopManager::DisplayedCosmetic() const {
    return Nearest(GetAvailableCosmetics(), cosmeticId);
}

std::shared_ptr<ShopItem> ShopManager::DisplayedItem() const {
    if (state == MenuType::Drivers) return DisplayedDriver();
    if (state == MenuType::Customize) return DisplayedCosmetic();
    return DisplayedKart();
}

bool ShopManager::DisplayedItemIsOnSale() const {
    using ListExtensions::Contains;
    if (state == MenuType::Drivers) return Contains(GameData::driversOnSale(), DisplayedDriver());
    if (state == MenuType::Customize) return Contains(SelectedCategory().GetAllItemsOnSale(), DisplayedCosmetic());
    return Contains(GameData::kartsOnSale(), DisplayedKart());
}

bool ShopManager::DisplayedItemIsBlackedOut() const {
    const auto item = DisplayedItem();
    return item && item->IsBlackout() && !DisplayedItemIsOnSale();
}

bool ShopManager::DisplayedItemIsEquipped() const {
    // This keeps a missing item from matching a missing one in the profile, and lets the Customize
    // case below use the cosmetic without a check of its own.
    if (!DisplayedItem()) return false;
    const auto driver = DisplayedDriver();
    const auto kart = DisplayedKart();
    if (state == MenuType::Drivers) return driver == profile().Driver();
    if (state == MenuType::Customize) return driver && kart && DisplayedCosmetic()->IsActive(*driver, *kart);
    return kart == profile().Kart();
}

void ShopManager::SelectPlayerCurrentDriver() {
    driverId = PlaceOf(profile().Driver(), GetAvailableDrivers());
}

void ShopManager::SelectPlayerCurrentKart() {
    const auto kart = profile().Kart();
    if (!kart || kart == DisplayedKart()) return;
    // Set before the place, because kartId() chooses its counter by the generation and the shelf
    // is built from it.
    selectedKartGeneration = kart->generation;
    kartId() = PlaceOf(kart, GetAvailableKarts());
}

void ShopManager::KeepOnDisplay(const ShopItem& item) {
    // Steps through the places from 0 until the displayed record is this very one, compared by
    // address. If it is on display already, nothing moves; if it is not in the list, the walk ends
    // at the last place.
    for (int place = 0; place < totalItems() && DisplayedItem().get() != &item; ++place) SetCurrentItemId(place);
}

void ShopManager::ActivateSelection() const {
    // Past this check the open tab's own item exists. A cosmetic also needs a driver and a kart to
    // be put on, hence the extra condition in the last branch.
    if (!DisplayedItem()) return;
    const auto driver = DisplayedDriver();
    const auto kart = DisplayedKart();
    if (state == MenuType::Drivers) {
        driver->Activate();
    } else if (state != MenuType::Customize) {
        kart->Activate();
    } else if (driver && kart) {
        DisplayedCosmetic()->Activate(*driver, *kart);
    }
    // The profile is read after the activation, so that the helmet is that of the driver equipped
    // by then.
    UI().common->topLeftGroup->SetHelmet(profile().Driver());
    // The player's row in the friends sidebar wears the helmet too, and is not redrawn when the rankings reopen.
    UI().common->socialSidebar->RefreshLocalPlayerScoreOnly();
}

bool ShopManager::KartUpgradeAvailable() {
    const auto kart = profile().Kart();
    return kart && CanBuyAPip(kart->upgrades, profile().coins());
}

bool ShopManager::DriverUpgradeAvailable() {
    const auto driver = profile().Driver();
    return driver && CanBuyAPip(driver->upgrades, profile().coins());
}
