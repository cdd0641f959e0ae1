#pragma once

#include <string>

#include "core/catalogue/CurrencyType.h"

namespace IntExtensionsMethods {

/// The ordinal suffix of a position: "st" for 21, "th" for 11, nothing for 0.
[[nodiscard]] std::string ToSuffix(int value);

/// Whether the player's balance covers `cost`.
[[nodiscard]] bool isAffordable(int cost, CurrencyType currency);

}  // namespace IntExtensionsMethods
