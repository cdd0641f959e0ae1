#pragma once

#include <span>
#include <string_view>

/// Also the index of the class's group in the round database.
enum class KartClassType { Cadet, Rookie, Junior, Senior, International, WorldChampionship, Tutorial, Multiplayer };

[[nodiscard]] std::span<const std::string_view> DisplayNames(KartClassType);

/// The class of the karts that race in rounds of `roundClass`: the championship has none of its own.
[[nodiscard]] constexpr KartClassType KartClassRacedIn(KartClassType roundClass) {
    return roundClass == KartClassType::WorldChampionship ? KartClassType::International : roundClass;
}
