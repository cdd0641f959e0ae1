/*
 * Names the kart classes for display, in `KartClassType` order: `Junior`, 2, reads "100CC".
 */
#include "core/catalogue/karts/KartClassType.h"

std::span<const std::string_view> DisplayNames(KartClassType) {
    static constexpr std::string_view names[] = {"50CC",  "80CC",        "100CC",    "125CC",
                                                 "250CC", "World Champ", "Tutorial", "Multiplayer"};
    return names;
}
