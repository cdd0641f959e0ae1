/*
 * Turns numbers into ordinal endings and checks prices against the local player's balance.
 */
#include "core/util/IntExtensionsMethods.h"

#include "core/profile/PlayerSettings.h"

namespace IntExtensionsMethods {

std::string ToSuffix(int value) {
    if (value == 0) return "";
    // Must come before the switch: 112 leaves 12 and gets "th", while 121 leaves 21 and goes on to
    // "st".
    if (value % 100 >= 11 && value % 100 <= 19) return "th";
    switch (value % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

bool isAffordable(int cost, CurrencyType currency) {
    const PlayerSettings* profile = PlayerSettings::Local();
    // Without a local profile nothing is affordable. Any currency other than coins is checked
    // against the gems, and a balance equal to the cost is enough.
    return profile && (currency == CurrencyType::coins ? profile->coins() : profile->gems()) >= cost;
}

}  // namespace IntExtensionsMethods
