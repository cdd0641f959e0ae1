#pragma once

#include "engine/math/Vector3.h"

/// Money given to the player, which flies into the counter from a point of the interface's world space.
namespace UIBuyCurrencyMenu {

/// The coin doubler applies.
void GiftCoins(int amount, Vector3 fromPos);
void GiftGems(int amount, Vector3 fromPos);

}  // namespace UIBuyCurrencyMenu
